// The real program run by a user who may not write the lesson's folder: the
// lesson named on the command line is saved in the folder the trainer was
// started in, and a save that cannot be written says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using vt_test::PtyScreen;

constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr uid_t kNobody = 65534;  // nobody and nogroup on Debian

std::string Lesson(int pairs) {
  VocabularyFileContent c;
  c.LanguageName1 = "Englisch";
  c.LanguageName2 = "Deutsch";
  for (int i = 0; i < pairs; ++i) c.Entries.push_back({2, 2, "word" + std::to_string(i) + "\\Wort"});
  return EncodeVocabularyFile(c);
}

class ReadOnlyFolderE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only root can take away its own rights: as any other user the test
    // would run as the owner of every folder it makes.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the trainer as the user nobody";
    if (::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "needs " << kSetpriv << " (util-linux)";
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // nobody may look into the test's folder
  }
  // The trainer as nobody, started in workingDir, with the lesson named.
  PtyScreen StartAsNobody(const std::string& workingDir, const std::string& lesson) {
    const std::string id = std::to_string(kNobody);
    return PtyScreen({.argv = {kSetpriv, "--reuid=" + id, "--regid=" + id, "--clear-groups", VT_TRAINER, lesson},
                      .env = {"TERM=xterm", "HOME=" + workingDir, "XDG_STATE_HOME"},
                      .workingDir = workingDir});
  }
  testing_support::TempDir dir;
};

// The lesson lies in a folder only root may write. Learning is not needed to
// change it: a new pair does, and the save must not fail for want of a place.
TEST_F(ReadOnlyFolderE2E, ALessonFromAFolderTheUserMayNotWriteIsSavedInTheStartFolder) {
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
    ASSERT_TRUE(pty.WaitForText("[Datei LEKTION.VO2, 3 Fragen]")) << pty.Screen().Text();
    pty.Send("31");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    4")) << pty.Screen().Text();
    pty.Send("cat\rKatze\rJ");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    5")) << pty.Screen().Text();
    pty.Send("\x1b");
    ASSERT_TRUE(pty.WaitForText("<0> Zurück")) << pty.Screen().Text();
    pty.Send("022");
    ASSERT_TRUE(pty.WaitForText("Datei:")) << pty.Screen().Text();
    pty.Send("\r");  // under the lesson's name; no file of that name where it goes
    if (c.startFolderWritable) {
      ASSERT_TRUE(pty.WaitForText("<2> Vokabeln speichern")) << pty.Screen().Text();
      pty.Send("0");
      ASSERT_TRUE(pty.WaitForText("<0> Programm beenden")) << pty.Screen().Text();
      pty.Send("0");  // saved: no question
      EXPECT_EQ(pty.WaitExit(), 0) << pty.Screen().Text();
      DecodeResult saved = DecodeVocabularyFile(ReadFile(start + "/LEKTION.VO2"));
      ASSERT_EQ(saved.status, DecodeStatus::kOk);
      ASSERT_EQ(saved.content.Entries.size(), 4u);
      EXPECT_EQ(saved.content.Entries[3].Meanings, "cat\\Katze");
    } else {
      ASSERT_TRUE(pty.WaitForText("wurde nicht gespeichert.")) << pty.Screen().Text();
      EXPECT_TRUE(pty.WaitForText("Keine Schreibberechtigung.")) << pty.Screen().Text();
      pty.Send(" ");
      ASSERT_TRUE(pty.WaitForText("<0> Zurück")) << pty.Screen().Text();
      pty.Send("00");
      ASSERT_TRUE(pty.WaitForText("werden (J/N)?")) << pty.Screen().Text();  // still unsaved
      pty.Send("N");
      EXPECT_EQ(pty.WaitExit(), 0) << pty.Screen().Text();
      EXPECT_TRUE(std::filesystem::is_empty(start));
    }
    EXPECT_EQ(ReadFile(lessons + "/LEKTION.VO2"), old);
  }
}

}  // namespace
