/*
 * Pins the learning history page down to rows, columns and colours without a terminal. The scaling
 * functions are tested alone first: AnswersPerCell picks how many answers one block stands for,
 * and BarOf turns a day's counts into blocks of that size. The page tests then give
 * HistoryPageCells a view with figures set by hand or taken from ComputePageFigures, and Rows
 * paints the returned cells onto a blank grid that is compared as text. That grid holds no
 * colours, so ColorAt looks them up in the cells.
 */
#include "app/progress/history_page_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/progress/progress_fixture.h"

namespace {

using progress_test::Christmas;
using progress_test::SmallHistory;
using progress_test::ViewOf;

// The cells laid onto a blank 80 x 25 page, one CP437 string per row; a cell
// that leaves its row fails the test.
std::vector<std::string> Rows(const std::vector<PageCell>& cells) {
  std::vector<std::string> rows(25, std::string(80, ' '));
  for (const PageCell& c : cells) {
    // ADD_FAILURE records the failure and goes on, so the continue has to keep the bad cell off
    // the grid: a negative column would become a huge position and make replace throw, and a text
    // past column 79 would lengthen its row.
    if (c.row < 0 || c.row >= 25 || c.col < 0 || c.col + static_cast<int>(c.text.size()) > 80) {
      ADD_FAILURE() << "cell outside its row at " << c.row << "," << c.col << ": " << c.text;
      continue;
    }
    rows[static_cast<std::size_t>(c.row)].replace(static_cast<std::size_t>(c.col), c.text.size(), c.text);
  }
  return rows;
}

// Gives the colour of the first cell that covers the position, or -1 when none does. Rows lets a
// later cell overwrite an earlier one, so the two agree only where cells do not overlap.
int ColorAt(const std::vector<PageCell>& cells, int row, int col) {
  for (const PageCell& c : cells)
    if (c.row == row && col >= c.col && col < c.col + static_cast<int>(c.text.size())) return c.color;
  return -1;
}

TEST(HistoryPageBars, StackMissedOnRightAndKeepEveryCountInView) {
  struct Case {
    int right, missed, perCell;
    BarCells bar;
  };
  // The expected bars fit a total rounded up to full cells and then shared out: 99 right and 1
  // missed at 13 a cell make 8 cells, and the single miss still gets one of them. Where both
  // counts compete for one cell, as with 1 right and 2 missed at 50, the larger count takes it.
  const Case cases[] = {
      {0, 0, 1, {0, 0}},  {3, 0, 1, {3, 0}},   {0, 2, 1, {0, 2}},   {6, 2, 2, {3, 1}},
      {1, 1, 1, {1, 1}},  {99, 1, 13, {7, 1}}, {1, 99, 13, {1, 7}}, {1, 0, 50, {1, 0}},
      {1, 2, 50, {0, 1}}, {2, 1, 50, {1, 0}},  {16, 0, 2, {8, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarOf({0, c.right, c.missed}, c.perCell), c.bar)
        << c.right << " right, " << c.missed << " missed";
  }
}

TEST(HistoryPageBars, OneCellStandsForAWholeShareOfTheFullestDay) {
  struct Case {
    std::vector<history::DayAnswers> days;
    int perCell;
  };
  // A bar has room for eight cells, so the fullest day's total is divided by 8 and rounded up: 5 +
  // 3 fit at 1, 5 + 4 need 2, and 81 need 11. No days, or a day without answers, still give 1.
  const Case cases[] = {
      {{}, 1},
      {{{0, 0, 0}}, 1},
      {{{0, 5, 3}}, 1},
      {{{0, 5, 4}, {1, 1, 0}}, 2},
      {{{0, 80, 0}}, 10},
      {{{0, 0, 81}}, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswersPerCell(c.days), c.perCell) << c.days.size();
}

// Figures given by hand, so the page is checked against numbers it did not
// compute: the bars, the scale, the day marks, the forecast, the run of days
// and the missed pairs all land where the layout says.
TEST(HistoryPageCells, LaysOutTheFigures) {
  const history::LessonHistory h;
  const LearningHistoryView view = ViewOf(h);
  history::PageFigures f;
  const history::Day today = view.days.DayOf(Christmas());
  // Oldest day first: index 0 is 27 days before today and index 27 is today. A day takes two
  // columns from column 6 on, which puts index 26 in column 58 and today in column 60.
  for (int d = 0; d < history::kPageDays; ++d)
    f.lastDays.push_back({today - history::kPageDays + 1 + d, 0, 0});
  f.lastDays[0] = {f.lastDays[0].day, 16, 0};
  f.lastDays[26] = {f.lastDays[26].day, 0, 1};
  f.lastDays[27] = {f.lastDays[27].day, 6, 2};
  // Different numbers for the two directions show that the page adds them: day d gets d + 1 + 10 *
  // d, so 1, 12, 23 and on to 89.
  for (int d = 0; d < history::kForecastDays; ++d) {
    f.due.perDay[0][static_cast<std::size_t>(d)] = d + 1;
    f.due.perDay[1][static_cast<std::size_t>(d)] = 10 * d;
  }
  f.daysInARow = 3;
  // The first number is the pair's index in the view, not its id: 0 is Haus - house.
  f.mostMissed = {{0, 2, 3}, {1, 1, 2}};
  const std::vector<PageCell> cells = HistoryPageCells(view, f);
  const std::vector<std::string> rows = Rows(cells);

  EXPECT_EQ(rows[2], "DATEI: ALLTAG       VOKABELN:    3" + std::string(46, ' '));
  EXPECT_EQ(rows[4].substr(0, 30), "Antworten der letzten 28 Tage:");
  EXPECT_EQ(rows[4].substr(36, 19), "\xDB richtig  \xB1 falsch");
  // The scale: two answers a cell, 16 at the top, 8 in the middle, 0 at the axis.
  EXPECT_EQ(rows[5].substr(0, 5), "  16\xB4");
  EXPECT_EQ(rows[6].substr(0, 5), "    \xB3");
  EXPECT_EQ(rows[9].substr(0, 5), "   8\xB4");
  EXPECT_EQ(rows[13].substr(0, 7), "   0\xC0\xC4\xC1");
  EXPECT_EQ(rows[13][60], '\xC1');
  EXPECT_EQ(rows[14].substr(0, 62), "      28.11.        05.12.        12.12.        19.12.  heute ");
  // Day 1 is full from the bottom to the top; yesterday is one missed cell;
  // today is three right cells under one missed cell.
  for (int row = 5; row <= 12; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)][6], '\xDB') << row;
  for (int row = 5; row <= 12; ++row)
    EXPECT_EQ(rows[static_cast<std::size_t>(row)][58], row == 12 ? '\xB1' : ' ');
  std::string today_bar;
  for (int row = 5; row <= 12; ++row) today_bar += rows[static_cast<std::size_t>(row)][60];
  EXPECT_EQ(today_bar, "    \xB1\xDB\xDB\xDB");
  EXPECT_EQ(ColorAt(cells, 12, 60), kRightBarColor);
  EXPECT_EQ(ColorAt(cells, 9, 60), kMissedBarColor);
  EXPECT_EQ(ColorAt(cells, 12, 58), kMissedBarColor);
  // No day between has a bar.
  for (int row = 5; row <= 12; ++row)
    EXPECT_EQ(rows[static_cast<std::size_t>(row)].substr(8, 50), std::string(50, ' '));

  const char* const due[] = {"heute          1", "morgen        12", "So 27.12.     23",
                             "Mo 28.12.     34", "Di 29.12.     45", "Mi 30.12.     56",
                             "Do 31.12.     67", "Fr 01.01.     78", "Sa 02.01.     89"};
  EXPECT_EQ(rows[4].substr(64), "F\x84llig:" + std::string(9, ' '));
  for (int d = 0; d < 9; ++d) EXPECT_EQ(rows[static_cast<std::size_t>(5 + d)].substr(64), due[d]) << d;

  EXPECT_EQ(rows[16].substr(0, 24), "Tage in Folge gelernt: 3");
  EXPECT_EQ(rows[18].substr(0, 33), "Am h\x84ufigsten falsch beantwortet:");
  EXPECT_EQ(rows[19].substr(0, 35), "   2 von    3 falsch   Haus - house");
  EXPECT_EQ(rows[20].substr(0, 35), "   1 von    2 falsch   K\x94nig - king");
  EXPECT_EQ(rows[24].substr(0, 20),
            "Bitte Taste dr\x81"
            "cken!");
  EXPECT_EQ(rows[24].substr(40, 32), "H: Bericht VERLAUF.HTM schreiben");
  // Rows a 24-row terminal may leave out.
  for (int row : {1, 3, 15, 17, 21, 22, 23})
    EXPECT_EQ(rows[static_cast<std::size_t>(row)], std::string(80, ' ')) << row;
}

TEST(HistoryPageCells, AnEmptyHistorySaysSoAndCountsTheNewPairsDue) {
  const history::LessonHistory h;
  const LearningHistoryView view = ViewOf(h);
  const std::vector<std::string> rows = Rows(
      HistoryPageCells(view, history::ComputePageFigures(view.pairs, h, view.days, view.now)));
  EXPECT_EQ(rows[8].substr(8, 21), "Noch keine Antworten.");
  EXPECT_EQ(rows[5].substr(0, 5), "   8\xB4");
  EXPECT_EQ(rows[5].substr(64), "heute          6");  // three new pairs in each direction
  EXPECT_EQ(rows[6].substr(64), "morgen         0");
  EXPECT_EQ(rows[16].substr(0, 24), "Tage in Folge gelernt: 0");
  EXPECT_EQ(rows[19].substr(0, 40), "  Noch keine Vokabel falsch beantwortet.");
  EXPECT_EQ(rows[20], std::string(80, ' '));
}

TEST(HistoryPageCells, AFullHistoryFromTheFiguresKeepsEveryTextOnItsRow) {
  const history::LessonHistory h = SmallHistory();
  LearningHistoryView view = ViewOf(h);
  view.meanings[0] = std::string(70, 'a') + "\\" + std::string(70, 'b');
  view.lessonName = std::string(60, 'N');
  const std::vector<std::string> rows = Rows(
      HistoryPageCells(view, history::ComputePageFigures(view.pairs, h, view.days, view.now)));
  // The figures before the pair take 23 columns, which leaves 57 of the 80 for the 70 letters a;
  // the second meaning is gone altogether.
  EXPECT_EQ(rows[19], "   2 von    3 falsch   " + std::string(57, 'a'));  // cut at the edge
  EXPECT_EQ(rows[20].substr(0, 35), "   1 von    2 falsch   K\x94nig - king");
  EXPECT_EQ(rows[16].substr(0, 24), "Tage in Folge gelernt: 3");
  // The label, the 60-letter name and the 14 characters of the word count would need 81 columns,
  // so the name must give way to keep the count at the right edge.
  EXPECT_EQ(rows[2].substr(rows[2].size() - 14), "VOKABELN:    3");
}

}  // namespace
