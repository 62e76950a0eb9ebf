#include "app/progress/learning_history_page.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/progress/history_page_cells.h"
#include "app/progress/history_report.h"
#include "platform/row_fold.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/temp_dir.h"

namespace {

using progress_test::SmallHistory;
using progress_test::ViewOf;
using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::ScreenContains;
using testing_support::TempDir;

class HistoryPage : public FrameworkTest {
 protected:
  history::LessonHistory history = SmallHistory();
  LearningHistoryView view = ViewOf(history);
  // The screen when the program read its last key.
  std::string LastScreen() const { return console.ScreenAtRead(console.Reads() - 1); }
};

// In colour the bars are light green and light red; in monochrome both are
// plain text and only the block characters tell them apart.
TEST_F(HistoryPage, BarsDifferInColourAndInMonochrome) {
  struct Case {
    std::vector<std::string> args;
    std::uint8_t right, missed;
  };
  for (const Case& c : {Case{{}, 0x0A, 0x0C}, Case{{"MONO"}, 0x07, 0x07}}) {
    Start(c.args);
    console.Key('x');
    ShowLearningHistoryPage(view);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_NE(Row(0).find("Vokabeltrainer 2.20 se Lernverlauf:"), std::string::npos) << Screen();
    // Today (column 60): one right cell at the bottom, nothing above it.
    EXPECT_EQ(console.CharAt(12, 60), 0xDB) << Screen();
    EXPECT_EQ(console.AttrAt(12, 60), c.right);
    EXPECT_EQ(console.CharAt(11, 60), ' ');
    // The 23rd (column 56): one wrong answer, one shaded cell.
    EXPECT_EQ(console.CharAt(12, 56), 0xB1);
    EXPECT_EQ(console.AttrAt(12, 56), c.missed);
    EXPECT_EQ(console.AttrAt(2, 0), c.args.empty() ? 0x0A : 0x07);  // the head line as on the status page
  }
}

// A terminal of 24 rows leaves out a blank row: every text is still seen.
TEST_F(HistoryPage, EveryTextStaysInViewAt24Rows) {
  Start();
  console.Key(27);
  ShowLearningHistoryPage(view);
  const platform::TextPage& page = console.Presented();
  const platform::RowFold fold = platform::FoldTo24Rows(page);
  ASSERT_GE(fold.leftOut, 0) << Screen();
  const platform::TextPage shown = platform::FoldedPage(page, fold);
  auto rowText = [&](int r) {
    std::string text;
    for (int c = 0; c < platform::kColumns; ++c)
      text += static_cast<char>(shown[static_cast<std::size_t>(2 * (r * 80 + c))]);
    return text;
  };
  std::string all;
  for (int r = 0; r < 24; ++r) all += rowText(r) + "\n";
  for (const char* text : {"Lernverlauf:", "DATEI: ALLTAG", "Antworten der letzten 28 Tage:", "heute",
                           "morgen", "Tage in Folge gelernt: 3", "K\x94nig - king",
                           "Bitte Taste dr\x81"
                           "cken!",
                           "VERLAUF.HTM schreiben"})
    EXPECT_NE(all.find(text), std::string::npos) << text << "\n" << all;
}

TEST_F(HistoryPage, TheReportKeyWritesVerlaufHtmAndShowsThePageAgain) {
  for (int key : {'H', 'h'}) {
    TempDir dir;
    Start();
    console.Key(key);
    console.Type("J");
    console.Key(' ');  // the message that the file is written
    console.Key(27);
    ShowLearningHistoryPage(view);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(ReadFile("VERLAUF.HTM"), HistoryReportHtml(view));
    EXPECT_TRUE(ScreenContains(console.ScreenAtRead(1), "Die Datei wird neu erzeugt: VERLAUF.HTM"));
    EXPECT_TRUE(ScreenContains(console.ScreenAtRead(2), "wurde geschrieben."));
    EXPECT_TRUE(ScreenContains(LastScreen(), "Tage in Folge gelernt:"));
  }
}

TEST_F(HistoryPage, DecliningWritesNothingAndAnExistingFileIsAnnounced) {
  TempDir dir;
  testing_support::WriteFile("VERLAUF.HTM", "old");
  for (int answer : {int{'n'}, int{'N'}, 27}) {
    Start();
    console.Key('H');
    console.Key(answer);
    console.Key(' ');
    ShowLearningHistoryPage(view);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_TRUE(ScreenContains(console.ScreenAtRead(1), "Die Datei wird überschrieben: VERLAUF.HTM"));
    EXPECT_EQ(ReadFile("VERLAUF.HTM"), "old") << answer;
  }
}

TEST_F(HistoryPage, AFileThatCannotBeOpenedShowsTheFileErrorBox) {
  TempDir dir;
  ASSERT_EQ(mkdir("VERLAUF.HTM", 0755), 0);
  Start();
  console.Key('H');
  console.Type("J");
  console.Key(' ');  // the error box
  console.Key(27);
  ShowLearningHistoryPage(view);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(ScreenContains(console.ScreenAtRead(2), "Fehlermeldung Dateisystem:"));
  EXPECT_FALSE(ScreenContains(console.ScreenAtRead(2), "wurde geschrieben."));
}

// The view of the lesson in memory: its names, boxes and texts with the ids given.
TEST_F(HistoryPage, TheLessonViewTakesTheEntriesWithTheirIds) {
  Start();
  DeclareApplicationVariables();
  gLesson.VocCount = 0;
  ResetLesson();
  StoreEntry(VocEntry{1, 4, "Haus\\house"});
  StoreEntry(VocEntry{5, 2, "Baum\\tree"});
  gLesson.LessonName = "LEKTION";
  const LearningHistoryView v = LessonHistoryView({7, 3}, history, history::LocalDays::Fixed(0), 99);
  EXPECT_EQ(v.lessonName, "LEKTION");
  EXPECT_EQ(v.languageName1, gLesson.LanguageName1);
  ASSERT_EQ(v.pairs.size(), 2u);
  EXPECT_EQ(v.pairs[0].id, 7);
  EXPECT_EQ(v.pairs[0].box, (std::array<int, 2>{1, 4}));
  EXPECT_EQ(v.pairs[1].id, 3);
  EXPECT_EQ(v.pairs[1].box, (std::array<int, 2>{5, 2}));
  EXPECT_EQ(v.meanings, (std::vector<std::string>{"Haus\\house", "Baum\\tree"}));
  EXPECT_EQ(&v.history, &history);
  EXPECT_EQ(v.now, 99);
}

}  // namespace
