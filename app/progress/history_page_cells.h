// The learning history page as texts at places in colour roles, from the
// figures alone, so that its layout is tested without a screen. The page is
// 80 x 25 in the look of the status page; row 0 is the title, drawn apart.
//
//   rows 4-14   the answers of the last 28 days as bars over 8 rows, right
//               answers as full blocks, missed ones as shaded blocks above
//               them (the two differ in monochrome too), a scale on the left
//               and a date under every seventh day; beside them the pairs
//               due today, tomorrow and on each of the next 7 days
//   row 16      the days learnt in a row
//   rows 18-23  the five pairs missed most often
//   row 24      the keys
// Rows 1, 3, 15 and 17 stay blank, so a 24-row terminal leaves one of them out.
#pragma once

#include <string>
#include <vector>

#include "app/history/history_figures.h"
#include "app/progress/learning_history_view.h"

struct PageCell {
  int row = 0;
  int col = 0;
  int color = 0;     // a row of the colour scheme
  std::string text;  // CP437, within the row
  bool operator==(const PageCell&) const = default;
};

// The key that writes VERLAUF.HTM from the page, in either case.
constexpr char kReportKey = 'H';

// Colour roles of the page: those of the status page, and the two bar colours
// (light green and light red on black, plain text in monochrome).
constexpr int kHistoryTitleColor = 23, kHistoryPageColor = 22, kHistoryHeadColor = 24, kHistoryTextColor = 26,
              kRightBarColor = 42, kMissedBarColor = 41;

// The rows of the bar chart and how many answers one cell stands for: the
// smallest whole number that lets the fullest day fit (1 for no answers).
constexpr int kChartRows = 8;
int AnswersPerCell(const std::vector<history::DayAnswers>& days);

// Cells of a day's bar, counted from the bottom: missed ones stacked on the
// right ones. Every non-zero count gets at least one cell while the bar has
// room, so a single miss never disappears.
struct BarCells {
  int right = 0;
  int missed = 0;
  bool operator==(const BarCells&) const = default;
};
BarCells BarOf(const history::DayAnswers& day, int perCell);

std::vector<PageCell> HistoryPageCells(const LearningHistoryView& view, const history::PageFigures& figures);
