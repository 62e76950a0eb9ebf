/*
 * Checks that lessons are written to and read from vocabulary files byte for byte, and that an
 * unusable file leaves an empty lesson behind. The expected bytes come from HandFile, so a mistake
 * shared by the writer and the reader cannot hide in a round trip. The tests work on the global
 * lesson and the simulated console: keys are queued before a call, and the screen, the keys left
 * and the booked memory are checked after it. ResetLesson between a write and a read makes sure
 * that what is found afterwards came from the file.
 */
#include "app/files/vocabulary_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/files/lesson_files_fixture.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

using VocabularyFileTest = LessonFilesTest;

// The lesson of the round trip and the file it must give, assembled by hand.
void FillSampleLesson() {
  LessonInfo info;
  info.autor = "Jürgen Müller"_cp;
  info.erstellt_am = "03.04.25";
  info.kurztext = "Übungen für Kapitel 3"_cp;
  info.cr = "(c) Schule am Bärenpark"_cp;
  // The remark lines count from 1 here, but from 0 in HandFile::text.
  info.text[1] = "Erste Zeile der Bemerkungen";
  info.text[2] = "Zweite Zeile: Groß und klein"_cp;
  info.text[3] = "Dritte";
  SetLessonInfo(info);
  gLesson.LanguageName1 = PadRight("Französisch"_cp, 30);
  gLesson.LanguageName2 = PadRight("Deutsch", 30);
  // Element 0 belongs to no language and is not stored; elements 1 and 2 become two option bytes.
  // The three settings differ in their patterns, so that swapped languages or swapped settings
  // would show up as wrong bytes.
  gLesson.CheckCase = {false, false, true};
  gLesson.CheckAllMeanings = {false, true, false};
  gLesson.FullyBack = {false, false, true};
  StoreEntry({1, 5, "la rue\\die Straße"_cp});
  StoreEntry({3, 2, "l'été (m)\\der Sommer; Sommerzeit"_cp});
  // 32 + 1 + 32 = 65 characters, the longest text a record can hold, so this record has no filler.
  StoreEntry({4, 4, std::string(32, 'a') + "\\" + std::string(32, 'b')});
}

// Must be kept in step with FillSampleLesson: the same values, but unpadded, since Bytes() pads
// them, and with the options as one row of six numbers.
HandFile SampleFile() {
  HandFile f;
  f.autor = "Jürgen Müller"_cp;
  f.date = "03.04.25";
  f.kurztext = "Übungen für Kapitel 3"_cp;
  f.cr = "(c) Schule am Bärenpark"_cp;
  f.text = {"Erste Zeile der Bemerkungen", "Zweite Zeile: Groß und klein"_cp, "Dritte"};
  f.language1 = "Französisch"_cp;
  f.language2 = "Deutsch";
  f.options = {0, 1, 1, 0, 0, 1};  // case 1, 2; all meanings 1, 2; fully back 1, 2
  f.entries = {{1, 5, "la rue\\die Straße"_cp},
               {3, 2, "l'été (m)\\der Sommer; Sommerzeit"_cp},
               {4, 4, std::string(32, 'a') + "\\" + std::string(32, 'b')}};
  return f;
}

TEST_F(VocabularyFileTest, WritesTheFormatByteForByteAndReadsItBack) {
  FillSampleLesson();
  std::int16_t status = 99;
  WriteVocabularyFile("lektion.vo2", status);
  EXPECT_EQ(status, 0);
  // The name was given in lower case; the file appears in upper case.
  ASSERT_EQ(DirectoryNames(), std::vector<std::string>{"LEKTION.VO2"});
  const std::string expected = SampleFile().Bytes();
  // Checks the hand-made bytes themselves first: 317 + 210 = 527. An error in the helper then
  // fails here instead of looking like an error of the writer.
  ASSERT_EQ(expected.size(), 317u + 3 * 70);
  EXPECT_EQ(ReadFile("LEKTION.VO2"), expected);

  // Without the reset, the values checked below could be left over from FillSampleLesson.
  ResetLesson();
  // The file is stored as LEKTION.VO2, so reading it by the lower-case name also checks that the
  // reader finds it.
  ReadVocabularyFile("lektion.vo2", status);
  ASSERT_EQ(status, 0);
  // Text fields come back padded to their stored width, hence PadRight here and Trimmed in the
  // tests where the padding does not matter.
  EXPECT_EQ(V_GET("autor", 0), PadRight("Jürgen Müller"_cp, 25));
  EXPECT_EQ(V_GET("erstellt_am", 0), "03.04.25");
  EXPECT_EQ(V_GET("kurztext", 0), PadRight("Übungen für Kapitel 3"_cp, 25));
  EXPECT_EQ(V_GET("cr", 0), PadRight("(c) Schule am Bärenpark"_cp, 25));
  EXPECT_EQ(V_GET("text", 2), PadRight("Zweite Zeile: Groß und klein"_cp, 40));
  EXPECT_EQ(gLesson.LanguageName1, PadRight("Französisch"_cp, 30));
  EXPECT_EQ(gLesson.LanguageName2, PadRight("Deutsch", 30));
  EXPECT_EQ(gLesson.CheckCase, (PerLanguage{false, false, true}));
  EXPECT_EQ(gLesson.CheckAllMeanings, (PerLanguage{false, true, false}));
  EXPECT_EQ(gLesson.FullyBack, (PerLanguage{false, false, true}));
  ASSERT_EQ(gLesson.VocCount, 3);
  // Entries are numbered from 1.
  EXPECT_EQ(gLesson.VocTable[1].Box1, 1);
  EXPECT_EQ(gLesson.VocTable[1].Box2, 5);
  EXPECT_EQ(gLesson.VocTable[2].Meanings, "l'été (m)\\der Sommer; Sommerzeit"_cp);
  EXPECT_EQ(gLesson.VocTable[3].Meanings.size(), 65u);
  EXPECT_FALSE(LessonNeedsSaving());
  // Each entry is booked at its used length.
  EXPECT_EQ(console.Memory().Taken() - emptyLessonHeap, (5 + 17) + (5 + 32) + (5 + 65));

  // Written again, the loaded lesson gives the same bytes.
  WriteVocabularyFile("LEKTION.VO2", status);
  // Fails if loading changed or dropped anything that is stored, even a field not compared above.
  EXPECT_EQ(ReadFile("LEKTION.VO2"), expected);
}

TEST_F(VocabularyFileTest, LoadingWindowShowsTheLessonInformation) {
  HandFile f = SampleFile();
  WriteFile("TEST.VO2", f.Bytes());
  // Text put on the screen beforehand shows whether the loading window clears what was there.
  WriteAt(0, 0, "left over from the file box");
  std::int16_t status = 99;
  ReadVocabularyFile("TEST.VO2", status);
  ASSERT_EQ(status, 0);
  EXPECT_FALSE(Shows("left over")) << Screen();
  EXPECT_TRUE(Shows("Vokabeldatei laden:")) << Screen();
  EXPECT_TRUE(Shows(" Lade Datei TEST.VO2... "));
  EXPECT_TRUE(Shows(" Autor       Jürgen Müller"));
  EXPECT_TRUE(Shows(" Erstellt am 03.04.25 "));
  EXPECT_TRUE(Shows(" Verwendung  Übungen für Kapitel 3"));
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Nothing waits for a key while the entries load, so the window is sent to
// the terminal on its own before they do.
TEST_F(VocabularyFileTest, LoadingWindowReachesTheTerminalBeforeTheEntriesLoad) {
  WriteFile("TEST.VO2", SampleFile().Bytes());
  int shownBeforeLoading = 0;
  // Runs each time a page is sent to the terminal. It counts the pages that show the window while
  // no entry is loaded yet; exactly one is expected, so a second, needless one would fail as well.
  console.onPresent = [&](const platform::TextPage&) {
    if (Shows(" Lade Datei TEST.VO2... ") && gLesson.VocCount == 0) ++shownBeforeLoading;
  };
  std::int16_t status = 99;
  ReadVocabularyFile("TEST.VO2", status);
  ASSERT_EQ(status, 0);
  EXPECT_GT(gLesson.VocCount, 0);
  EXPECT_EQ(shownBeforeLoading, 1);
}

// The records are read only once the window is on the terminal: a file that
// grows at that moment is loaded with every record it has then.
TEST_F(VocabularyFileTest, RecordsAreReadAfterTheLoadingWindowIsShown) {
  HandFile before = SampleFile();
  // One record and a stored count of 1. Loading three entries below therefore proves that the
  // count, too, is taken from the file as it is after the window was shown.
  before.entries.resize(1);
  WriteFile("TEST.VO2", before.Bytes());
  console.onPresent = [&](const platform::TextPage&) {
    if (Shows(" Lade Datei TEST.VO2... ")) WriteFile("TEST.VO2", SampleFile().Bytes());
  };
  std::int16_t status = 99;
  ReadVocabularyFile("TEST.VO2", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(gLesson.VocCount, 3);

  // Gone by then: nothing is loaded, as from any unusable file.
  console.onPresent = [&](const platform::TextPage&) {
    if (Shows(" Lade Datei TEST.VO2... ")) std::filesystem::remove("TEST.VO2");
  };
  // The lesson still holds the three entries of the first read, so a count of 0 shows that the
  // failed read emptied it.
  ReadVocabularyFile("TEST.VO2", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(gLesson.VocCount, 0);
}

TEST_F(VocabularyFileTest, EmptyLessonIsTheHeaderAlone) {
  LessonInfo info = CurrentLessonInfo();
  info.autor = "Anna";
  SetLessonInfo(info);
  // The last of the six option bytes, which is why f.options below ends in 0.
  gLesson.FullyBack[2] = false;
  std::int16_t status = 99;
  WriteVocabularyFile("LEER.VO2", status);
  EXPECT_EQ(status, 0);
  HandFile f;
  f.autor = "Anna";
  f.date = "22.12.26";  // the console's date, set by the reset
  f.options = {1, 1, 1, 1, 1, 0};
  EXPECT_EQ(ReadFile("LEER.VO2"), f.Bytes());

  ResetLesson();
  ReadVocabularyFile("LEER.VO2", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gLesson.VocCount, 0);
  EXPECT_EQ(Trimmed(V_GET("autor", 0)), "Anna");
  // The reset had gone back to the defaults, so the false value can only come from the file; its
  // neighbour must stay true.
  EXPECT_FALSE(gLesson.FullyBack[2]);
  EXPECT_TRUE(gLesson.FullyBack[1]);
}

TEST_F(VocabularyFileTest, FillerAfterTheTextIsNeverRead) {
  HandFile zeros, garbage;
  zeros.entries = {{2, 3, "Haus\\house"}};
  // The -1 keeps the true length, 10, in the length byte; the remaining 55 bytes of the text area
  // are 0xAA instead of zero.
  garbage.entries = {{2, 3, "Haus\\house", -1, '\xAA'}};
  for (const HandFile* f : {&zeros, &garbage}) {
    WriteFile("F.VO2", f->Bytes());
    ResetLesson();
    std::int16_t status = 99;
    ReadVocabularyFile("F.VO2", status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(gLesson.VocCount, 1);
    EXPECT_EQ(gLesson.VocTable[1].Meanings, "Haus\\house");
    EXPECT_EQ(gLesson.VocTable[1].Box2, 3);
  }
}

TEST_F(VocabularyFileTest, TheLargestLessonLoads) {
  HandFile f;
  // 5000 is the highest count accepted; the table of refused files below tries 5001. Each entry is
  // booked as 5 bytes plus its 3 characters, 8 in all.
  f.entries.assign(5000, HandEntry{1, 2, "a\\b"});
  WriteFile("GROSS.VO2", f.Bytes());
  std::int16_t status = 99;
  ReadVocabularyFile("GROSS.VO2", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gLesson.VocCount, 5000);
  EXPECT_EQ(console.Memory().Taken() - emptyLessonHeap, 5000 * 8);
}

// Every refusal leaves an empty, reset lesson with nothing booked.
TEST_F(VocabularyFileTest, UnusableFilesAreRefusedAndTheLessonStaysReset) {
  // Starts from a sound file with two entries and lets the caller spoil one thing, so each refusal
  // has a single cause. The author and the first language differ from the defaults, so that header
  // values left behind by a refused load would be noticed.
  auto variant = [](auto change) {
    HandFile f;
    f.autor = "Damaged";
    f.language1 = "Latein";
    f.entries = {{1, 1, "a\\b"}, {2, 2, "c\\d"}};
    change(f);
    return f.Bytes();
  };
  // 317 + 2 * 70 = 457 bytes; cut to 40 it ends within the 46 bytes of the identification, cut to
  // 300 within the header.
  const std::string good = variant([](HandFile&) {});
  struct Case {
    const char* what;
    std::string bytes;
    // -1 is a refusal without a message, 1 one that was explained on the screen. The file with
    // count 5001 holds two records and must still give 1, so the count is judged before the
    // records are found to be missing.
    int status;
    const char* message;  // shown and waited for, or nullptr
  } cases[] = {
      {"another identification", variant([](HandFile& f) { f.id[25] = '1'; }), -1, nullptr},
      {"shorter than the identification", good.substr(0, 40), -1, nullptr},
      {"ends inside the header", good.substr(0, 300), -1, nullptr},
      {"negative count", variant([](HandFile& f) { f.count = -1; }), -1, nullptr},
      {"count above 5000", variant([](HandFile& f) { f.count = 5001; }), 1, "Diese Datei ist zu groß"},
      {"length byte above 65", variant([](HandFile& f) { f.entries[1].length = 66; }), -1, nullptr},
      {"fewer records than the count", variant([](HandFile& f) { f.count = 3; }), -1, nullptr},
      {"ends inside a record", good.substr(0, good.size() - 1), -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("BAD.VO2", c.bytes);
    ResetLesson();
    // The message waits for a key, so one is queued for it. The silent refusals get none, and
    // KeysLeft below shows that the key was used.
    console.Type(c.message ? "x" : "");
    std::int16_t status = 99;
    ReadVocabularyFile("BAD.VO2", status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(console.KeysLeft(), 0u);
    if (c.message) {
      EXPECT_TRUE(Shows("Vokabeln laden:")) << Screen();
      EXPECT_TRUE(Shows(c.message)) << Screen();
    }
    EXPECT_EQ(gLesson.VocCount, 0);
    // The bad length byte is in the second record, so the first one may already be booked by then
    // and has to be given back.
    EXPECT_EQ(console.Memory().Taken(), emptyLessonHeap);
    EXPECT_EQ(gLesson.LanguageName1, PadRight("Englische Bedeutung", 30));
    EXPECT_EQ(Trimmed(V_GET("autor", 0)), "");
  }
  std::int16_t status = 99;
  ReadVocabularyFile("MISSING.VO2", status);
  EXPECT_EQ(status, -1);
}

TEST_F(VocabularyFileTest, RunningOutOfMemoryGivesBackWhatWasLoaded) {
  HandFile f;
  f.entries.assign(5, HandEntry{2, 2, "a\\b"});  // 8 bytes each
  WriteFile("M.VO2", f.Bytes());
  // With 40 bytes free, four entries take 32 and leave 8, which is not more than the 8 the fifth
  // needs; with 41 there are 9 left and it fits. With 8 free even the first is refused.
  struct Case {
    std::int64_t freeBytes;
    int status;
  } cases[] = {{5 * 8 + 1, 0}, {5 * 8, 1}, {8, 1}};  // an entry needs more than its size free
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeBytes);
    // Comes before the budget is set: the entries of the case before must be released, or they
    // would use up part of the free bytes.
    ResetLesson();
    console.Memory().SetBudget(emptyLessonHeap + c.freeBytes);
    console.Type(c.status == 1 ? "x" : "");
    std::int16_t status = 99;
    ReadVocabularyFile("M.VO2", status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(console.KeysLeft(), 0u);
    if (c.status == 1) {
      EXPECT_TRUE(Shows("Nicht genug freier Speicher!")) << Screen();
      EXPECT_TRUE(Shows("geladen werden!"));
      EXPECT_EQ(gLesson.VocCount, 0);
      // After a failure at the fifth entry the first four must be released too, not just dropped
      // from the count.
      EXPECT_EQ(console.Memory().Taken(), emptyLessonHeap);
    } else {
      EXPECT_EQ(gLesson.VocCount, 5);
    }
  }
}

}  // namespace
