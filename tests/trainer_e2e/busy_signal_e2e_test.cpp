// The real program where an end signal or a lost folder meets it while it is
// busy or gone: a kill during a save, a rescue copy whose folder is gone, and
// the next start that tells where that copy went.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/trainer_e2e/trainer_steps.h"

namespace {

using testing_support::ReadFile;
using vt_test::PtyScreen;

class BusySignalE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  PtyScreen Start(const std::string& workingDir, std::vector<std::string> env = {}) {
    return PtyScreen({.argv = {VT_TRAINER}, .env = std::move(env), .workingDir = workingDir});
  }
  void AddPair(PtyScreen& pty) {
    pty.Send("31");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    1"));
    pty.Send("cat\rKatze\rJ");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    2"));
    pty.Send("\x1b");
    ASSERT_TRUE(pty.WaitForText("<0> Zurück"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  }
};

// The program's terminal, opened from here, so that its output can be held.
class HeldTerminal {
 public:
  explicit HeldTerminal(pid_t pid)
      : pid_(pid), fd_(::open(("/proc/" + std::to_string(pid) + "/fd/0").c_str(), O_RDWR | O_NOCTTY)) {}
  ~HeldTerminal() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Usable() const { return fd_ >= 0; }
  // While held, every write of the program to its terminal waits.
  void Hold(bool held) { ::tcflow(fd_, held ? TCOOFF : TCOON); }
  // Until the program waits in a write (to the held terminal); false if it
  // never does.
  bool WaitsInWrite() const {
    for (int i = 0; i < 10000; ++i) {
      std::string call;
      std::ifstream("/proc/" + std::to_string(pid_) + "/syscall") >> call;
      if (call == std::to_string(SYS_write)) return true;
      ::usleep(1000);
    }
    return false;
  }

 private:
  pid_t pid_;
  int fd_;
};

// A kill that comes while the program writes the lesson (here: while its
// "Bitte warten!" box cannot reach the terminal) ends it as soon as the save
// is done, not at some later key.
TEST_F(BusySignalE2E, AKillDuringASaveEndsTheProgramOnceTheSaveIsDone) {
  PtyScreen pty = Start(dir.path());
  trainer_steps::ToMainMenu(pty);
  AddPair(pty);
  pty.Send("22");
  ASSERT_TRUE(pty.WaitForText("Datei:"));
  HeldTerminal terminal(pty.Pid());
  ASSERT_TRUE(terminal.Usable());
  terminal.Hold(true);
  pty.Send("\r");
  ASSERT_TRUE(terminal.WaitsInWrite());  // the box of the save, so the key is taken
  pty.Signal(SIGTERM);
  terminal.Hold(false);
  EXPECT_EQ(pty.WaitExit(), 128 + SIGTERM) << pty.Screen().Text();
  DecodeResult saved = DecodeVocabularyFile(ReadFile("NONAME.VO2"));
  ASSERT_EQ(saved.status, DecodeStatus::kOk);
  EXPECT_EQ(saved.content.Entries.size(), 1u);
  EXPECT_FALSE(testing_support::PathExists("RETTUNG.VO2"));  // nothing was left unsaved
}

// The folder the program works in is removed under it: the copy goes to the
// state folder, or where that cannot be made to a private file in the
// temporary folder; the next start, anywhere, says where it is, once: on
// standard error, and in a box on the screen.
TEST_F(BusySignalE2E, ARescueCopyWhoseFolderIsGoneGoesToTheStateFolderOrTheTemporaryOne) {
  struct Case {
    const char* what;
    bool stateFolderPossible;
  } cases[] = {{"state folder", true}, {"temporary folder", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string root = dir.path() + "/" + (c.stateFolderPossible ? "a" : "b");
    const std::string work = root + "/work", tmp = root + "/tmp", other = root + "/other";
    for (const std::string& d : {work, tmp, other}) std::filesystem::create_directories(d);
    testing_support::WriteFile(root + "/file", "");
    // A long name, so that the box has to shorten the path; no folder in a file.
    const std::string state = c.stateFolderPossible ? root + "/state-of-a-user-with-a-rather-long-folder-name"
                                                    : root + "/file";
    const std::vector<std::string> env = {"XDG_STATE_HOME=" + state, "TMPDIR=" + tmp};
    {
      PtyScreen pty = Start(work, env);
      trainer_steps::ToMainMenu(pty);
      AddPair(pty);
      std::filesystem::remove(work);
      pty.Signal(SIGTERM);
      ASSERT_EQ(pty.WaitExit(), 128 + SIGTERM) << pty.Screen().Text();
    }
    std::vector<std::string> copies;
    const std::string where = c.stateFolderPossible ? state + "/vokabeltrainer" : tmp;
    ASSERT_TRUE(std::filesystem::is_directory(where)) << "no rescue copy in " << where;
    for (const auto& e : std::filesystem::directory_iterator(where)) copies.push_back(e.path().string());
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = copies[0];
    struct stat st {};
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    if (c.stateFolderPossible) {
      EXPECT_EQ(copy, where + "/RETTUNG.VO2");
      ASSERT_EQ(stat(where.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    } else {
      EXPECT_TRUE(copy.starts_with(tmp + "/vokabeltrainer-RETTUNG-")) << copy;
    }
    DecodeResult saved = DecodeVocabularyFile(ReadFile(copy));
    ASSERT_EQ(saved.status, DecodeStatus::kOk);
    ASSERT_EQ(saved.content.Entries.size(), 1u);
    EXPECT_EQ(saved.content.Entries[0].Meanings, "cat\\Katze");

    const std::string notice = "vokabeltrainer: a rescue copy lies in " + copy;
    for (bool told : {true, false}) {
      PtyScreen pty = Start(other, env);
      if (told) {  // a box after the splash picture, before the main menu
        ASSERT_NO_FATAL_FAILURE(trainer_steps::PassSplash(pty));
        ASSERT_TRUE(pty.WaitForText("Eine Rettungskopie liegt in"));
        const std::string fileName = std::filesystem::path(copy).filename().string();
        EXPECT_TRUE(pty.WaitForText("/" + fileName));
        if (c.stateFolderPossible) {
          EXPECT_TRUE(pty.WaitForText("/.../vokabeltrainer/RETTUNG.VO2"));
          EXPECT_EQ(pty.Screen().Text().find("rather-long"), std::string::npos) << pty.Screen().Text();
        }
        pty.Send(" ");
        ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
      } else {
        trainer_steps::ToMainMenu(pty);  // the start as always
      }
      pty.Send("0");
      ASSERT_EQ(pty.WaitExit(), 0);
      const std::size_t at = pty.Output().find(notice);
      if (told) {
        ASSERT_NE(at, std::string::npos) << pty.Output().substr(0, 300);
        EXPECT_LT(at, pty.Output().find("\x1b[?1049h"));  // before the screen is taken over
      } else {
        EXPECT_EQ(at, std::string::npos);  // said once
      }
    }
  }
}

}  // namespace
