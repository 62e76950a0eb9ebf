/*
 * Drives the file menu functions from start to end with queued keys and checks the lesson in
 * memory, the directory and the last screen. Before a changed lesson is dropped by loading or
 * clearing, the question from AskSaveIfModified comes first, so the keys for it precede those for
 * the file box and for closing a message. An unchanged lesson skips that question, and then the
 * same call needs fewer keys. Key order is therefore part of each test, and an empty queue
 * afterwards shows that exactly the expected prompts appeared.
 */
#include "app/files/file_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/core/keyboard.h"
#include "platform/cp437.h"
#include "tests/files/lesson_files_fixture.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;

class FileFunctionsTest : public LessonFilesTest {
 protected:
  // A vocabulary file with one entry per meaning pair.
  void MakeLessonFile(const std::string& name, int entries) {
    HandFile f;
    // Entries are numbered from 1, so a count of 2 gives "w1\W" and "w2\W". The backslash
    // separates the two sides of a pair.
    for (int i = 1; i <= entries; ++i) f.entries.push_back({1, 3, "w" + std::to_string(i) + "\\W"});
    WriteFile(name, f.Bytes());
  }
};

TEST_F(FileFunctionsTest, AnUnchangedLessonIsNotAskedAbout) {
  // 42 is no status the function returns here, so reading 0 afterwards proves that it was written.
  std::int16_t status = 42;
  AskSaveIfModified("Vokabeltrainer beenden:", status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(Shows("Soll die Datei gespeichert"));
}

TEST_F(FileFunctionsTest, TheSaveQuestionBeforeDiscarding) {
  // Status 0 lets the caller go on, 27 means the question was left with ESC, and -1 that saving
  // failed. Leaving the save dialog with ESC also gives 0, although nothing was saved.
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::int16_t status;
    bool saved;
  } cases[] = {
      {"N discards", {'N'}, 0, false},
      {"n discards", {'n'}, 0, false},
      {"ESC keeps", {key::Esc}, 27, false},
      {"J and ESC in the save dialog goes on", {'J', key::Esc}, 0, false},
      {"J saves", {'j', key::Enter}, 0, true},
      {"J with a refused name stops", {'J', 25, '.', key::Enter, 'x'}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetLesson();
    MakeChangedLesson(2);
    for (int k : c.keys) console.Key(k);
    std::int16_t status = 42;
    AskSaveIfModified("Vokabeltrainer beenden:", status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(PathExists("NONAME.VO2"), c.saved);
    // Answering N does not reset the lesson: it still counts as changed and keeps its two entries.
    // Discarding them is left to the caller.
    EXPECT_EQ(LessonNeedsSaving(), !c.saved);
    EXPECT_EQ(gLesson.VocCount, 2);
    // A file left by one case would make the PathExists check of a later one true. Removing a file
    // that is not there is no error.
    std::filesystem::remove("NONAME.VO2");
  }
  ResetLesson();
  MakeChangedLesson(1);
  console.Key(key::Esc);
  std::int16_t status = 0;
  AskSaveIfModified("Vokabeltrainer beenden:", status);
  EXPECT_TRUE(Shows("Vokabeltrainer beenden:")) << Screen();
  EXPECT_TRUE(Shows("Die aktuelle Datei wurde"));
  EXPECT_TRUE(Shows("bearbeitet und nicht ab-"));
  EXPECT_TRUE(Shows("gespeichert."));
  EXPECT_TRUE(Shows("Soll die Datei gespeichert"));
  EXPECT_TRUE(Shows("werden (J/N)?"));
}

TEST_F(FileFunctionsTest, LoadingAChosenFile) {
  MakeLessonFile("TEST.VO2", 4);
  MakeLessonFile("zwei.vo2", 1);
  // A fresh lesson loads without asking: the box opens at once.
  console.Key(key::Enter);
  LoadVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(gLesson.VocCount, 4);
  EXPECT_EQ(gLesson.LessonName, "TEST");
  EXPECT_FALSE(LessonNeedsSaving());

  // Changed: ESC at the question keeps the lesson.
  gLesson.LearnStateSaved = false;
  console.Key(key::Esc);
  LoadVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(gLesson.LessonName, "TEST");
  EXPECT_TRUE(LessonNeedsSaving());

  // "N" drops the changes and goes on to the box.
  console.Type("N");
  console.Extended(key::Down);
  console.Key(key::Enter);
  LoadVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(gLesson.LessonName, "zwei");
  EXPECT_EQ(gLesson.VocCount, 1);
  EXPECT_FALSE(LessonNeedsSaving());

  // ESC in the box keeps the lesson.
  console.Key(key::Esc);
  LoadVocabulary();
  EXPECT_EQ(gLesson.LessonName, "zwei");
}

TEST_F(FileFunctionsTest, AnUnusableFileLeavesAnEmptyLesson) {
  WriteFile("KAPUTT.VO2", "Varo Vokabeltrainer Version 1.00 Vokabeldatei");
  MakeChangedLesson(3);
  gLesson.LessonName = "ALT";
  // Three prompts follow each other: N to the save question, Enter in the file box, and x to close
  // the error message.
  console.Type("N");
  console.Key(key::Enter);
  console.Type("x");
  LoadVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("Vokabeldatei laden:")) << Screen();
  EXPECT_TRUE(Shows("Beim Laden der Datei ist ein"));
  EXPECT_TRUE(Shows("Fehler aufgetreten."));
  EXPECT_TRUE(Shows("Datei nicht verwendbar."));
  EXPECT_EQ(gLesson.VocCount, 0);
  EXPECT_EQ(gLesson.LessonName, "NONAME");
  // The heap is back at the level of an empty lesson, so neither the three old entries nor a
  // partly loaded file still hold memory.
  EXPECT_EQ(console.Memory().Taken(), emptyLessonHeap);
}

TEST_F(FileFunctionsTest, NoVocabularyFilesToLoadOrDelete) {
  for (bool load : {true, false}) {
    // The lesson is unchanged, so no save question comes before these two keys.
    console.Type("xy");  // the box's message, then the caller's
    load ? LoadVocabulary() : DeleteVocabularyFile();
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_TRUE(Shows(load ? "Vokabeldatei laden:" : "Vokabeldatei löschen:")) << Screen();
    EXPECT_TRUE(Shows("Auf dem aktuellen Datenträger"));
    EXPECT_TRUE(Shows("befinden sich keine Vokabel-"));
    EXPECT_TRUE(Shows("dateien."));
  }
}

TEST_F(FileFunctionsTest, ClearingTheWorkingMemory) {
  MakeChangedLesson(3);
  console.Key(key::Esc);
  ClearWorkingMemory();
  EXPECT_EQ(gLesson.VocCount, 3);
  EXPECT_EQ(console.KeysLeft(), 0u);

  // The n answers the question, and x closes the message that the program has been reset.
  console.Type("n");
  console.Type("x");
  ClearWorkingMemory();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(gLesson.VocCount, 0);
  EXPECT_FALSE(LessonNeedsSaving());
  EXPECT_TRUE(Shows("Arbeitsspeicher löschen:")) << Screen();
  EXPECT_TRUE(Shows("Der Vokabeltrainer ist"));
  EXPECT_TRUE(Shows("neu initialisiert."));
}

TEST_F(FileFunctionsTest, DeletingAFileAfterAsking) {
  MakeLessonFile("weg.vo2", 1);
  MakeChangedLesson(2);
  // The elements of a braced list in a range-for must have one type, so the characters are made
  // int to match key::Esc.
  for (int declined : {int{'n'}, int{'N'}, key::Esc}) {
    console.Key(key::Enter);
    console.Key(declined);
    DeleteVocabularyFile();
    EXPECT_TRUE(PathExists("weg.vo2"));
    EXPECT_TRUE(Shows("Die Datei weg.vo2")) << Screen();
    EXPECT_TRUE(Shows("wirklich löschen (J/N)?"));
  }
  console.Key(key::Enter);
  console.Type("J");
  DeleteVocabularyFile();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(DirectoryNames().empty());
  // Deleting a file leaves the lesson in memory alone: its two entries and its unsaved state
  // remain.
  EXPECT_EQ(gLesson.VocCount, 2);
  EXPECT_TRUE(LessonNeedsSaving());
}

// A long file name is shortened where the loader and the delete question show
// it, so that their windows are drawn at all and stay on the screen.
TEST_F(FileFunctionsTest, LongFileNamesAreShortenedInTheLoadWindowAndTheDeleteQuestion) {
  const std::string name =
      "Vokabeln-aus-dem-Englischunterricht-der-siebten-Klasse-Teil-1-und-Teil-2.vo2";  // 77
  MakeLessonFile(name, 2);
  std::vector<std::string> presented;
  // The loading window is gone by the time LoadVocabulary returns, so every presented screen is
  // kept and searched afterwards.
  console.onPresent = [&](const platform::TextPage&) { presented.push_back(Screen()); };
  console.Key(key::Enter);
  LoadVocabulary();
  EXPECT_EQ(gLesson.VocCount, 2);
  // The middle of the name gives way to "~": 29 characters before it and 32 after it make 62. With
  // the words around it the line has 78. The delete question has room for one more character of
  // the tail.
  const std::string loading =
      " Lade Datei Vokabeln-aus-dem-Englischunte~ten-Klasse-Teil-1-und-Teil-2.vo2... ";
  EXPECT_TRUE(std::any_of(presented.begin(), presented.end(), [&](const std::string& s) {
    return s.find(loading) != std::string::npos;
  })) << (presented.empty() ? std::string() : presented.back());

  console.Key(key::Enter);
  console.Type("N");
  DeleteVocabularyFile();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("Die Datei Vokabeln-aus-dem-Englischunte~bten-Klasse-Teil-1-und-Teil-2.vo2")) << Screen();
  EXPECT_TRUE(Shows("wirklich löschen (J/N)?"));
  EXPECT_TRUE(PathExists(name));
}

TEST_F(FileFunctionsTest, TheMenuComesBackExceptAfterLoading) {
  MakeLessonFile("A.VO2", 2);
  MakeLessonFile("B.VO2", 1);
  console.Type("2");                 // save ...
  console.Key(key::Esc);             // ... cancelled
  console.Type("3x");                // clear, nothing to ask, the message
  console.Type("4");                 // delete ...
  console.Extended(key::Down);
  console.Key(key::Enter);
  console.Type("j");                 // ... B.VO2
  console.Type("1");                 // load
  console.Key(key::Enter);           // A.VO2, then straight back
  // One call works through all the keys. None of them leaves the menu, so the return itself proves
  // that a successful load ends it, while cancelling, clearing and deleting lead back to it.
  FileFunctionsMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"A.VO2"});
  EXPECT_EQ(gLesson.LessonName, "A");
  EXPECT_EQ(gLesson.VocCount, 2);

  for (int leave : {int{'0'}, key::Esc}) {
    console.Key(leave);
    FileFunctionsMenu();
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_TRUE(Shows("Vokabeltrainer Dateifunktionen:")) << Screen();
    EXPECT_TRUE(Shows("<1> Vokabeln laden"));
    EXPECT_TRUE(Shows("<2> Vokabeln speichern"));
    EXPECT_TRUE(Shows("<3> Arbeitsspeicher löschen"));
    EXPECT_TRUE(Shows("<4> Datei löschen"));
    EXPECT_TRUE(Shows("<0> Zurück"));
  }
}

}  // namespace
