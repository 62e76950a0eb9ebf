#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "framework/core/keyboard.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/files/lesson_files_fixture.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class SaveDialogTest : public LessonFilesTest {
 protected:
  std::int16_t status = 42;  // what the caller gave
  void Save() { SaveVocabularyFile(status); }
};

// Writes beyond limit bytes fail for the time of the scope, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = old_;
    r.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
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
  }
}

}  // namespace
