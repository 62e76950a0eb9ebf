// The learning history file beside the lesson, through the trainer's load,
// save and delete: pair ids kept across sorting, editing and deleting, bad
// history files that never stop a lesson from loading.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/files/file_functions.h"
#include "app/files/history_message.h"
#include "app/files/vocabulary_file.h"
#include "app/history/history_store.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_history/current_history.h"
#include "app/maintenance/sorting.h"
#include "framework/core/keyboard.h"
#include "platform/cp437.h"
#include "tests/files/lesson_files_fixture.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Box1 serves as both the old and the new box, so the recorded answer moves nothing.
history::AnswerEvent AnswerFor(const VocEntry& e, history::Seconds time, history::Outcome outcome) {
  history::AnswerEvent a;
  a.time = time;
  a.pair = e.pairId;
  a.boxBefore = e.Box1;
  a.boxAfter = e.Box1;
  a.outcome = outcome;
  return a;
}

class HistoryFilesTest : public LessonFilesTest {
 protected:
  // Records an answer of the entry, as a learning run does.
  static void Answer(int number, history::Outcome outcome = history::Outcome::kRight) {
    GivePairIds();
    CurrentHistory().Record(
        AnswerFor(gLesson.VocTable[static_cast<std::size_t>(number)],
                  1'780'000'000 + static_cast<history::Seconds>(CurrentHistory().events().size()), outcome));
    gLesson.LearnStateSaved = false;
  }
  // The save dialog under the lesson's name, replacing the file when asked.
  void Save(bool replacing) {
    console.Key(key::Enter);
    if (replacing) console.Type("J");
    std::int16_t status = -1;
    SaveVocabularyFile(status);
    ASSERT_EQ(status, 0) << Screen();
  }
  // Entries are numbered from 1, which frees 0 to mean "not found". With equal texts the first
  // entry wins.
  static int EntryNumberOf(const std::string& meanings) {
    for (int i = 1; i <= gLesson.VocCount; ++i)
      if (gLesson.VocTable[static_cast<std::size_t>(i)].Meanings == meanings) return i;
    return 0;
  }
  // Gives -1 when no entry has this text, to tell a missing pair from one that has no answers yet.
  static int AnswersOf(const std::string& meanings) {
    const int number = EntryNumberOf(meanings);
    if (number == 0) return -1;
    return CurrentHistory().Summary(gLesson.VocTable[static_cast<std::size_t>(number)].pairId, 1).answers;
  }
  // A lesson LEKTION.VO2 of two pairs with a history of three answers.
  std::string GoodHistoryFile() {
    AddEntry("cat", "Katze");
    AddEntry("dog", "Hund");
    gLesson.LessonName = "LEKTION";
    Answer(1);
    Answer(2, history::Outcome::kWrong);
    Answer(2);
    Save(false);
    // Empties the lesson in memory, so whatever a test sees later must come from the files.
    ResetLesson();
    return ReadFile("LEKTION.VOH");
  }
};

TEST_F(HistoryFilesTest, EachPairKeepsItsAnswersThroughSortingCorrectingAndDeleting) {
  AddEntry("pear", "Birne");
  AddEntry("apple", "Apfel");
  AddEntry("dog", "Hund");
  AddEntry("cat", "Katze");
  gLesson.LessonName = "LEKTION";
  Answer(1);  // pear: 1
  Answer(2);  // apple: 2
  Answer(2);
  Answer(3);  // dog: 3
  Answer(3, history::Outcome::kWrong);
  Answer(3);
  Answer(4);  // cat: 1, deleted below
  Save(false);

  // Sorting changes the entry numbers: pear goes from 1 to last, apple from 2 to first. That is
  // why the entries are looked up by their text from here on.
  SortEntries();
  ChangeEntry(EntryNumberOf("dog\\Hund"), "dog", "Hündchen"_cp);  // a corrected spelling
  DeleteEntry(EntryNumberOf("cat\\Katze"));
  Save(true);

  ResetLesson();
  // The history in memory is gone as well, so the figures below are read back from the history
  // file.
  EXPECT_TRUE(CurrentHistory().events().empty());
  LoadVocabularyFile("LEKTION.VO2");
  ASSERT_EQ(gLesson.VocCount, 3);
  EXPECT_EQ(gLesson.VocTable[1].Meanings, "apple\\Apfel");
  EXPECT_EQ(AnswersOf("apple\\Apfel"), 2);
  EXPECT_EQ(AnswersOf("dog\\H\x81ndchen"), 3);
  EXPECT_EQ(AnswersOf("pear\\Birne"), 1);
  // The deleted pair's answer stays in the history, in no pair's figures.
  EXPECT_EQ(CurrentHistory().events().size(), 7u);
  EXPECT_FALSE(Shows("Lernverlauf"));
}

TEST_F(HistoryFilesTest, TwoPairsOfTheSameTextKeepTheirOwnAnswers) {
  AddEntry("bank", "Bank");
  AddEntry("bank", "Bank");
  gLesson.LessonName = "LEKTION";
  Answer(2);
  Answer(2);
  Save(false);
  ResetLesson();
  LoadVocabularyFile("LEKTION.VO2");
  // A lookup by text would find the first entry both times, so the two are addressed by number.
  // Text cannot tell them apart; only their pair ids can.
  EXPECT_EQ(CurrentHistory().Summary(gLesson.VocTable[1].pairId, 1).answers, 0);
  EXPECT_EQ(CurrentHistory().Summary(gLesson.VocTable[2].pairId, 1).answers, 2);
}

TEST_F(HistoryFilesTest, ALessonNeverLearntGetsNoHistoryFileAndSaveAsTakesTheHistoryAlong) {
  MakeChangedLesson(2);
  gLesson.LessonName = "ERSTE";
  Save(false);
  EXPECT_FALSE(PathExists("ERSTE.VOH"));

  Answer(1);
  // This key goes ahead of the new name, and the file then is called ZWEITE, with nothing left of
  // the ERSTE that the dialog offered.
  console.Key(25);
  console.Type("ZWEITE");
  console.Key(key::Enter);
  std::int16_t status = -1;
  SaveVocabularyFile(status);
  ASSERT_EQ(status, 0);
  EXPECT_FALSE(PathExists("ERSTE.VOH"));
  ASSERT_TRUE(PathExists("ZWEITE.VOH"));
  EXPECT_EQ(history::LoadHistory("ZWEITE.VOH").history.events().size(), 1u);
}

TEST_F(HistoryFilesTest, ExtraLessonOptionsTravelInTheHistoryFile) {
  AddEntry("cat", "Katze");
  gLesson.LessonName = "LEKTION";
  gLesson.extras.forgiveTypos[1] = true;
  gLesson.extras.showDifferences[0] = true;
  // The options are set directly here, so the flag has to be cleared by hand to mark them as
  // unsaved.
  gLesson.OptionsSaved = false;
  Save(false);
  const std::string lessonBytes = ReadFile("LEKTION.VO2");
  ResetLesson();
  EXPECT_EQ(gLesson.extras, LessonExtras{});
  LoadVocabularyFile("LEKTION.VO2");
  EXPECT_FALSE(gLesson.extras.forgiveTypos[0]);
  EXPECT_TRUE(gLesson.extras.forgiveTypos[1]);
  EXPECT_TRUE(gLesson.extras.showDifferences[0]);
  EXPECT_FALSE(gLesson.extras.showDifferences[1]);
  // Turning the options off again must reach the file too; if the save kept the old history file,
  // the flags would return with the next load.
  gLesson.extras = {};
  gLesson.OptionsSaved = false;
  Save(true);
  EXPECT_EQ(ReadFile("LEKTION.VO2"), lessonBytes);  // the lesson file has no byte for them
  ResetLesson();
  LoadVocabularyFile("LEKTION.VO2");
  EXPECT_EQ(gLesson.extras, LessonExtras{});
}

TEST_F(HistoryFilesTest, DeletingALessonFileDeletesItsHistory) {
  GoodHistoryFile();
  ASSERT_TRUE(PathExists("LEKTION.VOH"));
  console.Key(key::Enter);  // the file select box: the only file
  console.Type("J");
  DeleteVocabularyFile();
  // The empty list covers both files: LEKTION.VO2, which was chosen, and LEKTION.VOH, which was
  // not in the box.
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{});
}

TEST(HistoryMessageTest, LongMessagesAreBrokenAtBlanks) {
  // "Der Lernverlauf" has 15 characters, and " A.VOH" would make it 21, more than 20, so the line
  // breaks there. Each line ends in a backslash, the last one included.
  EXPECT_EQ(BrokenIntoLines("Der Lernverlauf A.VOH konnte nicht gelesen werden.", 20),
            "Der Lernverlauf\\A.VOH konnte nicht\\gelesen werden.\\");
  // A word of 25 characters does not fit into 10, but it stays whole on a line of its own.
  EXPECT_EQ(BrokenIntoLines("Einwortzulangfuerdiezeile x", 10), "Einwortzulangfuerdiezeile\\x\\");
}

// A history file that cannot be used, and how the trainer meets it.
struct BadHistory {
  std::string name;
  std::string message;  // UTF-8; empty: the history loads without one
  // Whether the next save must leave the unusable bytes under the name LEKTION.VOH~.
  bool keptAside;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadHistory.
void PrintTo(const BadHistory& c, std::ostream* os) { *os << c.name; }

class BadHistoryTest : public HistoryFilesTest, public ::testing::WithParamInterface<BadHistory> {
 protected:
  // Turns a good history file into the bytes for one case. A name without a branch here gets the
  // good bytes unchanged.
  std::string Bytes(const std::string& what, const std::string& good) {
    if (what == "damaged") {
      // Every page after the first, where the tables are, overwritten.
      constexpr std::size_t kPage = 4096;
      std::string bytes = good;
      // The length stays the same and the first page, which holds the SQLite header, is kept, so
      // the file still looks like a database until its tables are read. The good file must be
      // longer than one page for this.
      return bytes.replace(kPage, bytes.size() - kPage, bytes.size() - kPage, '\xFF');
    }
    if (what == "truncated") return good.substr(0, good.size() / 2);
    if (what == "empty") return {};
    if (what == "foreign") {
      // Builds a valid SQLite database with someone else's table, then removes it again so that
      // only its bytes are used.
      sqlite3* db = nullptr;
      EXPECT_EQ(sqlite3_open("other.db", &db), SQLITE_OK);
      EXPECT_EQ(
          sqlite3_exec(db, "CREATE TABLE cards(front TEXT, back TEXT); INSERT INTO cards VALUES('a','b');",
                       nullptr, nullptr, nullptr),
          SQLITE_OK);
      sqlite3_close(db);
      std::string bytes = ReadFile("other.db");
      std::filesystem::remove("other.db");
      return bytes;
    }
    return good;  // "read-only"
  }
};

TEST_P(BadHistoryTest, TheLessonLoadsWithOneMessageAndTheNextSaveLosesNothing) {
  const BadHistory& c = GetParam();
  const std::string bytes = Bytes(c.name, GoodHistoryFile());
  WriteFile("LEKTION.VOH", bytes);
  // The mode is changed after the write above, which would otherwise be refused itself.
  if (c.name == "read-only") {
    ASSERT_EQ(chmod("LEKTION.VOH", 0444), 0);
  }

  if (!c.message.empty()) console.Key(' ');  // exactly one message waits for a key
  LoadVocabularyFile("LEKTION.VO2");
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(gLesson.VocCount, 2);
  EXPECT_EQ(gLesson.VocTable[2].Meanings, "dog\\Hund");
  if (!c.message.empty()) {
    EXPECT_TRUE(Shows(c.message)) << Screen();
    EXPECT_TRUE(Shows("Der Lernverlauf LEKTION.VOH")) << Screen();
  }
  EXPECT_EQ(ReadFile("LEKTION.VOH"), bytes);  // loading changed nothing

  // Counted after loading, so the check below holds whether the old answers were loaded or the
  // history could not be used.
  const std::size_t before = CurrentHistory().events().size();
  Answer(1);
  Save(true);
  EXPECT_EQ(history::LoadHistory("LEKTION.VOH").history.events().size(), before + 1);
  EXPECT_EQ(PathExists("LEKTION.VOH~"), c.keptAside);
  if (c.keptAside) {
    EXPECT_EQ(ReadFile("LEKTION.VOH~"), bytes);
  }
}

// The first value is both the case name and what Bytes() selects by. An empty file is reported but
// has no content to keep aside; the read-only one loads without a message.
INSTANTIATE_TEST_SUITE_P(Cases, BadHistoryTest,
                         ::testing::Values(BadHistory{"damaged", "(beschädigt)", true},
                                           BadHistory{"truncated", "(beschädigt)", true},
                                           BadHistory{"empty", "ist leer", false},
                                           BadHistory{"foreign", "Programms", true},
                                           BadHistory{"read-only", "", false}),
                         testing_support::CaseName());

}  // namespace
