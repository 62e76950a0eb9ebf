#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/files/file_functions.h"
#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_location.h"
#include "framework/core/keyboard.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/files/lesson_files_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using testing_support::FileSizeLimit;
using testing_support::ReadFile;
using testing_support::WriteFile;

class SaveDialogTest : public LessonFilesTest {
 protected:
  std::int16_t status = 42;  // what the caller gave
  void Save() { SaveVocabularyFile(status); }
};


TEST_F(SaveDialogTest, SavesUnderTheUpperCasedNameAndMarksTheLessonSaved) {
  MakeChangedLesson(2);
  gLesson.LearnStateSaved = false;
  gLesson.OptionsSaved = false;
  TypeSaveName("lektion");
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"LEKTION.VO2"});
  EXPECT_EQ(ReadFile("LEKTION.VO2").size(), 317u + 2 * 70);
  EXPECT_EQ(gLesson.LessonName, "lektion");
  EXPECT_FALSE(LessonNeedsSaving());
  EXPECT_TRUE(Shows("Bitte warten!")) << Screen();
}

TEST_F(SaveDialogTest, TheWaitBoxReachesTheTerminalBeforeTheFileIsWritten) {
  MakeChangedLesson(2);
  TypeSaveName("lektion");
  bool shownBeforeWriting = false;
  console.onPresent = [&](const platform::TextPage&) {
    if (Shows("Bitte warten!") && DirectoryNames().empty()) shownBeforeWriting = true;
  };
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(shownBeforeWriting);
}

TEST_F(SaveDialogTest, OffersTheLessonNameAndEscCancels) {
  gLesson.LessonName = "KAPITEL1";
  MakeChangedLesson(1);
  console.Key(key::Enter);
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"KAPITEL1.VO2"});

  status = 42;
  gLesson.VocabularySaved = false;
  console.Type("X");
  console.Key(key::Esc);
  Save();
  EXPECT_EQ(status, 42);
  EXPECT_EQ(gLesson.LessonName, "KAPITEL1");
  EXPECT_TRUE(LessonNeedsSaving());
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"KAPITEL1.VO2"});
}

TEST_F(SaveDialogTest, NamesOutsideTheRuleAreRefused) {
  MakeChangedLesson(1);
  for (const std::string& name : {std::string("A.B"), "ÄPFEL"_cp, std::string("MY LIST"), std::string(""),
                                  std::string("a+b")}) {
    SCOPED_TRACE(name);
    status = 42;
    TypeSaveName(name);
    console.Type("x");
    Save();
    EXPECT_EQ(status, -1);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_TRUE(Shows("Der Dateiname darf nur die")) << Screen();
    EXPECT_TRUE(Shows("Datei nicht gespeichert!"));
    EXPECT_EQ(gLesson.LessonName, "NONAME");
    EXPECT_TRUE(DirectoryNames().empty());
  }
  TypeSaveName("Ab_9-x");
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"AB_9-X.VO2"});
}

TEST_F(SaveDialogTest, AsksBeforeReplacingAndReplacesUnderTheRealName) {
  const std::string old = "old content";
  WriteFile("lektion.vo2", old);
  gLesson.LessonName = "LEKTION";
  MakeChangedLesson(3);
  for (int declined : {int{'n'}, int{'N'}, key::Esc}) {
    status = 42;
    console.Key(key::Enter);
    console.Key(declined);
    Save();
    EXPECT_EQ(status, 42);
    EXPECT_TRUE(Shows("Die Datei LEKTION.VO2")) << Screen();
    EXPECT_TRUE(Shows("existiert bereits."));
    EXPECT_TRUE(Shows("Überschreiben (J/N)?"));
    EXPECT_EQ(ReadFile("lektion.vo2"), old);
    EXPECT_TRUE(LessonNeedsSaving());
  }
  // The entered name is the lesson's name from the question on.
  TypeSaveName("lektion");
  console.Type("n");
  Save();
  EXPECT_EQ(gLesson.LessonName, "lektion");

  console.Key(key::Enter);
  console.Type("J");
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"lektion.vo2"});
  EXPECT_EQ(ReadFile("lektion.vo2").size(), 317u + 3 * 70);
  EXPECT_FALSE(LessonNeedsSaving());
}

// The new file is written beside the old one, so only the free bytes count,
// in whole units of 1024.
TEST_F(SaveDialogTest, RefusesWhenTheDiskHasTooLittleRoom) {
  struct Case {
    int entries;
    std::int64_t freeBytes;
    bool replacing;
    bool written;
  } cases[] = {
      {39, 3072, false, true},   // 3047 bytes, 3 units
      {40, 3072, false, false},  // 3117 bytes, 4 units
      {39, 3071, false, false},
      {0, 1024, false, true},
      {39, 3072, true, true},
      {39, 1000, true, false},   // an old file of just under 3 units does not help
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    SCOPED_TRACE(c.freeBytes);
    ResetLesson();
    ForgetLessonFile();  // as emptying the lesson does
    std::filesystem::remove("PLATZ.VO2");
    const std::string old(3000, 'o');
    if (c.replacing) WriteFile("PLATZ.VO2", old);
    MakeChangedLesson(c.entries);
    console.freeDiskBytes = c.freeBytes;
    status = 42;
    TypeSaveName("PLATZ");
    if (c.replacing) console.Type("j");
    if (!c.written) console.Type("x");
    Save();
    EXPECT_EQ(console.KeysLeft(), 0u);
    if (c.written) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(ReadFile("PLATZ.VO2").size(), 317u + 70u * static_cast<unsigned>(c.entries));
    } else {
      EXPECT_EQ(status, -1);
      EXPECT_TRUE(Shows("Nicht genug Platz auf dem")) << Screen();
      EXPECT_TRUE(Shows("Datenträger."));
      EXPECT_TRUE(Shows("Datei nicht gespeichert!"));
      EXPECT_TRUE(LessonNeedsSaving());
      if (c.replacing)
        EXPECT_EQ(ReadFile("PLATZ.VO2"), old);
      else
        EXPECT_FALSE(testing_support::PathExists("PLATZ.VO2"));
    }
  }
}

// A write that fails part-way leaves the old file as it was and no
// temporary file behind.
TEST_F(SaveDialogTest, AFailedWriteKeepsTheOldFile) {
  const std::string old(500, 'o');
  WriteFile("ALT.VO2", old);
  MakeChangedLesson(20);
  for (bool replacing : {true, false}) {
    SCOPED_TRACE(replacing);
    status = 42;
    TypeSaveName(replacing ? "ALT" : "NEU");
    if (replacing) console.Type("J");
    console.Type("x");
    {
      FileSizeLimit limit(1000);
      Save();
    }
    EXPECT_EQ(status, -1);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"ALT.VO2"});
    EXPECT_EQ(ReadFile("ALT.VO2"), old);
    EXPECT_TRUE(LessonNeedsSaving());
    EXPECT_EQ(gLesson.VocCount, 20);
    EXPECT_TRUE(Shows(replacing ? "Die Datei ALT.VO2" : "Die Datei NEU.VO2")) << Screen();
    if (replacing) {
      EXPECT_TRUE(Shows("wurde nicht überschrieben."));
      EXPECT_TRUE(Shows("ursprüngliche Datei ist"));
      EXPECT_TRUE(Shows("unverändert."));
    } else {
      EXPECT_TRUE(Shows("wurde nicht gespeichert."));
    }
    EXPECT_TRUE(Shows("Fehler aufgetreten"));
    EXPECT_TRUE(Shows("(ulimit -f) erlaubt.")) << Screen();  // and why
  }
}

}  // namespace

namespace {

struct stat StatOf(const char* path) {
  struct stat st {};
  EXPECT_EQ(lstat(path, &st), 0) << path;
  return st;
}

// A link keeps pointing at the lesson, which gets the new content in its own
// directory; a file with a second name is written in place, so both names
// still show the same file.
TEST_F(SaveDialogTest, SavesThroughALinkAndIntoAFileWithSeveralNames) {
  std::filesystem::create_directory("real");
  WriteFile("real/ZIEL.VO2", "old");
  std::filesystem::create_symlink("real/ZIEL.VO2", "LINK.VO2");
  WriteFile("EINS.VO2", "old");
  std::filesystem::create_hard_link("EINS.VO2", "ZWEI.VO2");
  MakeChangedLesson(2);
  const std::size_t size = 317u + 2 * 70;
  for (const char* name : {"LINK", "EINS"}) {
    SCOPED_TRACE(name);
    TypeSaveName(name);
    console.Type("J");
    Save();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  EXPECT_TRUE(S_ISLNK(StatOf("LINK.VO2").st_mode));
  EXPECT_EQ(ReadFile("real/ZIEL.VO2").size(), size);
  EXPECT_EQ(StatOf("EINS.VO2").st_ino, StatOf("ZWEI.VO2").st_ino);
  EXPECT_EQ(StatOf("EINS.VO2").st_nlink, 2u);
  EXPECT_EQ(ReadFile("ZWEI.VO2").size(), size);
  EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"EINS.VO2", "LINK.VO2", "ZWEI.VO2", "real"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("real"), {}), 1);
}

// Written in place, a write that the file-size limit would stop is not begun:
// both names keep the old bytes, and the message says why.
TEST_F(SaveDialogTest, AnInPlaceWriteBeyondTheFileSizeLimitIsNotBegun) {
  const std::string old(500, 'o');
  WriteFile("EINS.VO2", old);
  std::filesystem::create_hard_link("EINS.VO2", "ZWEI.VO2");
  MakeChangedLesson(20);
  TypeSaveName("EINS");
  console.Type("J");
  console.Type("x");
  {
    FileSizeLimit limit(1000);
    Save();
  }
  EXPECT_EQ(status, -1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("wurde nicht überschrieben.")) << Screen();
  EXPECT_TRUE(Shows("unverändert."));
  EXPECT_TRUE(Shows("(ulimit -f) erlaubt.")) << Screen();
  EXPECT_TRUE(LessonNeedsSaving());
  EXPECT_EQ(ReadFile("ZWEI.VO2"), old);
  EXPECT_EQ(StatOf("EINS.VO2").st_nlink, 2u);
}

// Only a user who may give files away can keep a foreign owner.
TEST_F(SaveDialogTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  WriteFile("ALT.VO2", "old");
  ASSERT_EQ(chown("ALT.VO2", 65534, 65534), 0);
  ASSERT_EQ(chmod("ALT.VO2", 0640), 0);
  MakeChangedLesson(1);
  TypeSaveName("ALT");
  console.Type("J");
  Save();
  EXPECT_EQ(status, 0);
  struct stat st = StatOf("ALT.VO2");
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_size, 317 + 70);
}

}  // namespace

namespace {

// A user who may write the file but not its folder: the file is written in
// place. Run as another user in a child process, since root may write any folder.
TEST_F(SaveDialogTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chmod(".", 0755), 0);  // root's folder: others may enter, not write
  WriteFile("ALT.VO2", "old");
  ASSERT_EQ(chown("ALT.VO2", kNobody, kNobody), 0);
  const ino_t inode = StatOf("ALT.VO2").st_ino;
  MakeChangedLesson(2);
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        std::int16_t written = -1;
        WriteVocabularyFile("ALT.VO2", written);
        std::_Exit(written == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(StatOf("ALT.VO2").st_ino, inode);
  EXPECT_EQ(ReadFile("ALT.VO2").size(), 317u + 2 * 70);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"ALT.VO2"});
}

}  // namespace

namespace {

// Two trainers on one lesson: what the other one saved after this one loaded
// is not replaced without a second question, and N writes nothing.
TEST_F(SaveDialogTest, AFileChangedSinceItWasLoadedIsReplacedOnlyAfterAsking) {
  HandFile file;
  file.entries = {{2, 2, "cat\\Katze"}};
  WriteFile("L.VO2", file.Bytes());
  LoadVocabularyFile("L.VO2");
  MakeChangedLesson(1);
  file.entries.push_back({2, 2, "dog\\Hund"});
  const std::string theirs = file.Bytes();
  WriteFile("L.VO2", theirs);  // the other trainer's save

  for (int declined : {int{'n'}, key::Esc}) {
    status = 42;
    console.Key(key::Enter);
    console.Type("J");
    console.Key(declined);
    Save();
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(status, 42);
    EXPECT_TRUE(Shows("Die Datei wurde inzwischen verändert.")) << Screen();
    EXPECT_TRUE(Shows("Trotzdem überschreiben (J/N)?"));
    EXPECT_EQ(ReadFile("L.VO2"), theirs);
    EXPECT_TRUE(LessonNeedsSaving());
  }
  console.Key(key::Enter);
  console.Type("JJ");
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile("L.VO2").size(), 317u + 2 * 70);

  // Its own save is no change by someone else: the usual question only.
  gLesson.VocabularySaved = false;
  console.Key(key::Enter);
  console.Type("J");
  Save();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(Shows("inzwischen")) << Screen();
}

}  // namespace
