// The real program where the file system or the process works against it: a
// file-size limit, special files under the names it opens, a folder its user
// may not write, a hangup or kill with unsaved work.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/trainer_e2e/trainer_steps.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using vt_test::PtyScreen;

std::string Lesson(int pairs) {
  VocabularyFileContent c;
  c.LanguageName1 = "Englisch";
  c.LanguageName2 = "Deutsch";
  for (int i = 0; i < pairs; ++i) c.Entries.push_back({2, 2, "word" + std::to_string(i) + "\\Wort"});
  return EncodeVocabularyFile(c);
}

std::vector<std::string> DirectoryNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileSafetyE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  PtyScreen Start(long fileSizeLimit = 0) {
    return PtyScreen({.argv = {VT_TRAINER},
                      .env = {},
                      .workingDir = dir.path(),
                      .rows = 25,
                      .columns = 80,
                      .fileSizeLimit = fileSizeLimit});
  }
  void LoadFirstFile(PtyScreen& pty, const std::string& name) {
    pty.Send("21");
    ASSERT_TRUE(pty.WaitForText(name));
    pty.Send("\r");
    ASSERT_TRUE(pty.WaitForText("[Datei " + name));
  }
  // The trainer as the user nobody, started in workingDir, with the lesson
  // named. Only root can run it so; the test then skips. A copy of the
  // program in the test's folder, so that it does not matter whether nobody
  // may enter the folder of the build.
  static constexpr const char* kSetpriv = "/usr/bin/setpriv";
  static constexpr uid_t kNobody = 65534;  // nobody and nogroup on Debian
  std::string TrainerForNobody() { return dir.path() + "/vokabeltrainer"; }
  PtyScreen StartAsNobody(const std::string& workingDir, const std::string& lesson) {
    const std::string id = std::to_string(kNobody);
    return PtyScreen(
        {.argv = {kSetpriv, "--reuid=" + id, "--regid=" + id, "--clear-groups", TrainerForNobody(), lesson},
         .env = {"TERM=xterm", "HOME=" + workingDir, "XDG_STATE_HOME"},
         .workingDir = workingDir});
  }
  // A key on a failed save's message, then out, declining to save the lesson
  // that is still unsaved.
  void AcknowledgeAndQuitUnsaved(PtyScreen& pty) {
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
    pty.Send("00");
    ASSERT_TRUE(pty.WaitForText("werden (J/N)?"));
    pty.Send("N");
    EXPECT_EQ(pty.WaitExit(), 0) << pty.Screen().Text();
  }
  // A key on the message, then from the sub-menu to the main menu and out.
  void AcknowledgeAndQuit(PtyScreen& pty) {
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
    pty.Send("0");
    Quit(pty);
  }
  void Quit(PtyScreen& pty) {
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("0");
    EXPECT_EQ(pty.WaitExit(), 0) << pty.Screen().Text();
  }
};

// 45 pairs need 3467 bytes; only 1024 may be written.
TEST_F(FileSafetyE2E, SaveBeyondTheFileSizeLimitIsReportedAndKeepsTheOldFile) {
  const std::string old = Lesson(45);
  WriteFile("LEKTION.VO2", old);
  PtyScreen pty = Start(1024);
  trainer_steps::ToMainMenu(pty);
  LoadFirstFile(pty, "LEKTION.VO2");
  trainer_steps::SaveOverTheLoadedFile(pty);
  ASSERT_TRUE(pty.WaitForText("wurde nicht überschrieben."));
  EXPECT_TRUE(pty.WaitForText("unverändert."));
  AcknowledgeAndQuit(pty);
  EXPECT_EQ(ReadFile("LEKTION.VO2"), old);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"LEKTION.VO2"});  // no temporary file left
}

// A lesson with a second name is written in place; under a limit of 8 KiB a
// lesson of 14 KiB is not begun, so both names keep the whole old file.
TEST_F(FileSafetyE2E, AnInPlaceSaveBeyondTheFileSizeLimitKeepsTheLesson) {
  const std::string old = Lesson(100);  // 7317 bytes: under the limit
  WriteFile("LEKTION.VO2", old);
  std::filesystem::create_hard_link("LEKTION.VO2", "ZWEITER.VO2");
  PtyScreen pty = Start(8192);
  trainer_steps::ToMainMenu(pty);
  LoadFirstFile(pty, "LEKTION.VO2");
  pty.Send(" 3");  // past the loaded lesson's page, to the entry form
  ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
  pty.Send("1");
  ASSERT_TRUE(pty.WaitForText("Vokabel Nr:"));
  for (int i = 0; i < 20; ++i) pty.Send("neu" + std::to_string(i) + "\rneu\rJ");
  ASSERT_TRUE(pty.WaitForText("Vokabel Nr:  121"));
  pty.Send("\x1b");
  ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
  pty.Send("0");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  trainer_steps::SaveOverTheLoadedFile(pty);
  ASSERT_TRUE(pty.WaitForText("wurde nicht überschrieben."));
  EXPECT_TRUE(pty.WaitForText("unverändert."));  // not begun, so nothing to put back
  EXPECT_TRUE(pty.WaitForText("(ulimit -f) erlaubt."));
  AcknowledgeAndQuitUnsaved(pty);
  EXPECT_EQ(ReadFile("LEKTION.VO2"), old);
  EXPECT_EQ(ReadFile("ZWEITER.VO2"), old);
}

// The lesson lies in a folder only root may write, and is changed (a new
// pair): the save must not fail for want of a place.
TEST_F(FileSafetyE2E, ALessonFromAFolderTheUserMayNotWriteIsSavedInTheStartFolder) {
  // Only root can take away its own rights: as any other user the test would
  // run as the owner of every folder it makes.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the trainer as the user nobody";
  if (::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "needs " << kSetpriv << " (util-linux)";
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // nobody may look into the test's folder
  std::filesystem::copy_file(VT_TRAINER, TrainerForNobody());
  ASSERT_EQ(::chmod(TrainerForNobody().c_str(), 0755), 0);
  const std::string id = std::to_string(kNobody);
  const std::string reach = std::string(kSetpriv) + " --reuid=" + id + " --regid=" + id +
                            " --clear-groups test -x '" + TrainerForNobody() + "'";
  ASSERT_EQ(std::system(reach.c_str()), 0)
      << "the user nobody cannot run " << TrainerForNobody()
      << ": every folder on the way to the test's folder must be open to others (o+x)";
  struct Case {
    const char* what;
    bool startFolderWritable;
  } cases[] = {{"start folder writable", true}, {"start folder read-only too", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string root = dir.path() + "/" + (c.startFolderWritable ? "a" : "b");
    const std::string lessons = root + "/lessons", start = root + "/start";
    std::filesystem::create_directories(lessons);
    std::filesystem::create_directories(start);
    if (c.startFolderWritable) {
      ASSERT_EQ(::chown(start.c_str(), kNobody, kNobody), 0);
    }
    const std::string old = Lesson(3);
    WriteFile(lessons + "/LEKTION.VO2", old);

    PtyScreen pty = StartAsNobody(start, lessons + "/LEKTION.VO2");
    ASSERT_TRUE(pty.WaitForText("[Datei LEKTION.VO2, 3 Fragen]"));
    pty.Send("31");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    4"));
    pty.Send("cat\rKatze\rJ");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    5"));
    pty.Send("\x1b");
    ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
    pty.Send("022");
    ASSERT_TRUE(pty.WaitForText("Datei:"));
    pty.Send("\r");  // under the lesson's name; no file of that name where it goes
    if (c.startFolderWritable) {
      ASSERT_TRUE(pty.WaitForText("<2> Vokabeln speichern"));
      pty.Send("0");
      Quit(pty);  // saved: no question
      DecodeResult saved = DecodeVocabularyFile(ReadFile(start + "/LEKTION.VO2"));
      ASSERT_EQ(saved.status, DecodeStatus::kOk);
      ASSERT_EQ(saved.content.Entries.size(), 4u);
      EXPECT_EQ(saved.content.Entries[3].Meanings, "cat\\Katze");
    } else {
      ASSERT_TRUE(pty.WaitForText("wurde nicht gespeichert."));
      EXPECT_TRUE(pty.WaitForText("Keine Schreibberechtigung."));
      AcknowledgeAndQuitUnsaved(pty);
      EXPECT_TRUE(std::filesystem::is_empty(start));
    }
    EXPECT_EQ(ReadFile(lessons + "/LEKTION.VO2"), old);
  }
}

TEST_F(FileSafetyE2E, HtmlExportBeyondTheFileSizeLimitIsReported) {
  WriteFile("LEKTION.VO2", Lesson(200));
  PtyScreen pty = Start(1024);
  trainer_steps::ToMainMenu(pty);
  LoadFirstFile(pty, "LEKTION.VO2");
  pty.Send("43");
  ASSERT_TRUE(pty.WaitForText("Kasten Nr."));
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText("(J/N)?"));
  pty.Send("J");
  ASSERT_TRUE(pty.WaitForText("Fehlermeldung Dateisystem:"));
  AcknowledgeAndQuit(pty);
  EXPECT_EQ(ReadFile("VOKALIST.HTM").size(), 1024u);  // what was written stays, as on a full disk
}

// Opening any of these for reading would wait for a writer for good.
TEST_F(FileSafetyE2E, FifosUnderTheNamesTheProgramOpensAreNoFiles) {
  for (const char* name : {"VELTOR.VID", "VELTOR.DRK", "VELTOR.DRJ", "AAAFIFO.VO2"})
    ASSERT_EQ(mkfifo(name, 0666), 0) << name << ": " << std::strerror(errno);
  WriteFile("LEKTION.VO2", Lesson(3));
  PtyScreen pty = Start();
  trainer_steps::ToMainMenu(pty);
  pty.Send("21");
  ASSERT_TRUE(pty.WaitForText("LEKTION.VO2"));
  EXPECT_FALSE(pty.WaitForText("AAAFIFO", std::chrono::milliseconds(200)));
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText("[Datei LEKTION.VO2"));
  Quit(pty);
}

struct SignalCase {
  const char* what;
  std::vector<int> signals;  // sent in this order; empty: the terminal is closed
  std::vector<int> endsBy;   // the signal that ends the program: the first noted
  bool changeLesson;
  std::vector<std::string> before;  // files already there
  const char* rescue;               // the copy expected; nullptr: none
  const char* fifo = nullptr;       // a FIFO already there
};

TEST_F(FileSafetyE2E, HangupOrKillSavesAChangedLessonAsARescueCopy) {
  const SignalCase cases[] = {
      {"kill", {SIGTERM}, {SIGTERM}, true, {}, "RETTUNG.VO2"},
      {"hangup, names taken", {SIGHUP}, {SIGHUP}, true, {"RETTUNG.VO2", "rettung1.vo2"}, "RETTUNG3.VO2", "RETTUNG2.VO2"},
      {"kill, nothing to save", {SIGTERM}, {SIGTERM}, false, {}, nullptr},
      {"terminal closed", {}, {SIGHUP}, true, {}, "RETTUNG.VO2"},
      // Both arrive before the program runs on; the one handled second must not
      // end it early. Which is noted first is the kernel's choice.
      {"hangup and kill at once", {SIGSTOP, SIGHUP, SIGTERM, SIGCONT}, {SIGHUP, SIGTERM}, true, {}, "RETTUNG.VO2"},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove(e.path());
    for (const std::string& name : c.before) WriteFile(name, "taken");
    if (c.fifo != nullptr) {
      ASSERT_EQ(mkfifo(c.fifo, 0666), 0);
    }
    const std::size_t there = c.before.size() + (c.fifo != nullptr ? 1 : 0);
    PtyScreen pty = Start();
    trainer_steps::ToMainMenu(pty);
    if (c.changeLesson) {
      pty.Send("31");
      ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    1"));
      pty.Send("cat\rKatze\rJ");
      ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    2"));
    }
    if (c.signals.empty()) pty.CloseTerminal();
    for (int sig : c.signals) pty.Signal(sig);
    const int status = pty.WaitExit().value_or(-1);
    EXPECT_TRUE(std::find(c.endsBy.begin(), c.endsBy.end(), status - 128) != c.endsBy.end()) << status;
    if (!c.signals.empty()) {
      EXPECT_FALSE(pty.Screen().AltScreen());
    }
    for (const std::string& name : c.before) EXPECT_EQ(ReadFile(name), "taken");
    if (c.rescue == nullptr) {
      EXPECT_EQ(DirectoryNames().size(), there);
      EXPECT_EQ(pty.Output().find("vokabeltrainer:"), std::string::npos);
      continue;
    }
    if (!c.signals.empty()) {
      const std::string line = "vokabeltrainer: unsaved changes saved in " + dir.path() + "/" + c.rescue;
      ASSERT_TRUE(pty.WaitForOutput(line));
      EXPECT_LT(pty.Output().rfind("\x1b[?1049l"), pty.Output().find(line));  // on the main screen
    }
    DecodeResult saved = DecodeVocabularyFile(ReadFile(c.rescue));
    ASSERT_EQ(saved.status, DecodeStatus::kOk);
    ASSERT_EQ(saved.content.Entries.size(), 1u);
    EXPECT_EQ(saved.content.Entries[0].Meanings, "cat\\Katze");
    EXPECT_EQ(DirectoryNames().size(), there + 1);
  }
}

}  // namespace
