/*
 * Lays out the history page as a list of coloured texts with their row and column, and draws
 * nothing itself. HistoryPageCells puts the sections together from the view and the figures worked
 * out for it. The chart's scale comes from AnswersPerCell, and both the axis labels and BarOf use
 * it, so a bar can be read against the labels.
 */
#include "app/progress/history_page_cells.h"

#include <algorithm>

#include "app/lesson.h"
#include "app/progress/day_text.h"
#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

constexpr int kHeadRow = 2;
constexpr int kChartHeadRow = 4;
constexpr int kChartTopRow = kChartHeadRow + 1;
constexpr int kAxisRow = kChartTopRow + kChartRows;
constexpr int kMarksRow = kAxisRow + 1;
constexpr int kAxisCol = 4;
constexpr int kFirstBarCol = kAxisCol + 2;
constexpr int kDueCol = 64;
// The rows from here down are fixed, while kMarksRow is kChartRows + 6: with 10 chart rows the
// marks would land on this row.
constexpr int kInARowRow = 16;
constexpr int kMissedRow = 18;
constexpr int kKeysRow = 24;

constexpr char kFullBlock = '\xDB', kShadedBlock = '\xB1';
constexpr char kVertical = '\xB3', kTee = '\xB4', kCorner = '\xC0', kHorizontal = '\xC4', kTick = '\xC1';

// Bars take every second column, which leaves a blank between neighbours: day 0 stands in column
// 6, day 27 in column 60.
int BarCol(int day) { return kFirstBarCol + 2 * day; }

void Add(std::vector<PageCell>& cells, int row, int col, int color, std::string text) {
  cells.push_back({row, col, color, std::move(text)});
}

void AddChart(std::vector<PageCell>& cells, const std::vector<history::DayAnswers>& days) {
  const int perCell = AnswersPerCell(days);
  const int lastCol = BarCol(history::kPageDays - 1);
  Add(cells, kChartHeadRow, 0, kHistoryHeadColor, "Antworten der letzten 28 Tage:");
  Add(cells, kChartHeadRow, 36, kRightBarColor, std::string(1, kFullBlock));
  Add(cells, kChartHeadRow, 38, kHistoryTextColor, "richtig");
  Add(cells, kChartHeadRow, 47, kMissedBarColor, std::string(1, kShadedBlock));
  Add(cells, kChartHeadRow, 49, kHistoryTextColor, "falsch");
  for (int level = kChartRows; level >= 1; --level) {
    // Levels count upwards from the axis and rows downwards, hence the subtraction: level 1 is the
    // row just above the axis.
    const int row = kAxisRow - level;
    // A label is the number of answers its level stands for: with 3 answers per cell, level 4
    // means 12.
    const bool labelled = level == kChartRows || level == kChartRows / 2;
    Add(cells, row, 0, kHistoryTextColor,
        (labelled ? RightAligned(level * perCell, kAxisCol) : std::string(kAxisCol, ' ')) +
            (labelled ? kTee : kVertical));
  }
  // Both strings start in column 0 and reach lastCol, so an index into them is a screen column and
  // BarCol can be used directly.
  std::string axis = RightAligned(0, kAxisCol) + kCorner +
                     std::string(static_cast<std::size_t>(lastCol - kAxisCol), kHorizontal);
  std::string marks(static_cast<std::size_t>(lastCol + 1), ' ');
  // Over 28 days the dates stand under days 0, 7, 14 and 21. The last one fills columns 48 to 53
  // and stays clear of "heute", which starts in column 56.
  for (int d = 0; d + 7 <= history::kPageDays; d += 7) {
    axis[static_cast<std::size_t>(BarCol(d))] = kTick;
    marks.replace(static_cast<std::size_t>(BarCol(d)), 6,
                  DayMonthText(days[static_cast<std::size_t>(d)].day));
  }
  axis[static_cast<std::size_t>(lastCol)] = kTick;
  marks.replace(static_cast<std::size_t>(lastCol - 4), 5, "heute");
  Add(cells, kAxisRow, 0, kHistoryTextColor, axis);
  Add(cells, kMarksRow, 0, kHistoryTextColor, marks);

  bool any = false;
  for (int d = 0; d < history::kPageDays; ++d) {
    const BarCells bar = BarOf(days[static_cast<std::size_t>(d)], perCell);
    for (int level = 1; level <= bar.right + bar.missed; ++level) {
      const bool right = level <= bar.right;
      Add(cells, kAxisRow - level, BarCol(d), right ? kRightBarColor : kMissedBarColor,
          std::string(1, right ? kFullBlock : kShadedBlock));
    }
    any = any || bar.right + bar.missed > 0;
  }
  if (!any)
    Add(cells, kAxisRow - kChartRows / 2 - 1, kFirstBarCol + 2, kHistoryTextColor, "Noch keine Antworten.");
}

void AddDue(std::vector<PageCell>& cells, const history::DueForecast& due, history::Day today) {
  Add(cells, kChartHeadRow, kDueCol, kHistoryHeadColor, "Fällig:"_cp);
  for (int d = 0; d < history::kForecastDays; ++d) {
    const std::string label = d == 0 ? "heute" : d == 1 ? "morgen" : WeekdayText(today + d);
    // The padding is an unsigned subtraction, so a label may have at most 10 characters; the
    // longest, such as "Sa 27.12.", has 9.
    std::string line = label + std::string(10 - label.size(), ' ') + RightAligned(due.OnDay(d), 6);
    Add(cells, kChartTopRow + d, kDueCol, kHistoryTextColor, line);
  }
}

void AddMissed(std::vector<PageCell>& cells, const LearningHistoryView& view,
               const std::vector<history::MissedPair>& missed) {
  Add(cells, kMissedRow, 0, kHistoryHeadColor, "Am häufigsten falsch beantwortet:"_cp);
  if (missed.empty()) {
    Add(cells, kMissedRow + 1, 2, kHistoryTextColor, "Noch keine Vokabel falsch beantwortet.");
    return;
  }
  for (std::size_t i = 0; i < missed.size(); ++i) {
    const history::MissedPair& m = missed[i];
    std::string meaning1, meaning2;
    // The position is an index into view.meanings, so the missed pairs must have been worked out
    // from this same view.
    SplitMeanings(view.meanings[static_cast<std::size_t>(m.position)], meaning1, meaning2);
    std::string line = RightAligned(m.misses, 4) + " von " + RightAligned(m.answers, 4) + " falsch   " +
                       meaning1 + " - " + meaning2;
    // In CP437 a character is one byte, so the size is the width in columns and the cut cannot
    // split a character.
    if (line.size() > static_cast<std::size_t>(platform::kColumns)) line.resize(platform::kColumns);
    Add(cells, kMissedRow + 1 + static_cast<int>(i), 0, kHistoryTextColor, line);
  }
}

}  // namespace

// Rounds up so that the busiest day fits the chart: with 8 rows and 17 answers, 24 / 8 gives 3 per
// cell. The minimum of 1 covers a history without answers, because BarOf divides by the result.
int AnswersPerCell(const std::vector<history::DayAnswers>& days) {
  int most = 0;
  for (const history::DayAnswers& d : days) most = std::max(most, d.right + d.missed);
  return std::max(1, (most + kChartRows - 1) / kChartRows);
}

// The height is rounded up, so a day with a single answer still shows a cell, and is then shared
// out by the portion of right answers. With 5 right, 2 missed and 3 per cell, the bar has 3 cells;
// 37 / 14 makes 2 of them right and leaves 1 missed.
BarCells BarOf(const history::DayAnswers& day, int perCell) {
  const int total = day.right + day.missed;
  if (total == 0) return {};
  const int cells = std::min(kChartRows, (total + perCell - 1) / perCell);
  int right = (day.right * cells * 2 + total) / (total * 2);  // rounded to the nearest cell
  // These corrections depend on their order. The first two keep both kinds of answer visible in a
  // bar of two or more cells. A single cell can show only one kind, so the last line may undo the
  // first: 1 right and 2 missed give a missed cell, while a tie stays right.
  if (day.right > 0 && right == 0) right = 1;
  if (day.missed > 0 && right == cells && cells > 1) right = cells - 1;
  if (cells == 1 && day.missed > day.right) right = 0;
  return {right, cells - right};
}

std::vector<PageCell> HistoryPageCells(const LearningHistoryView& view, const history::PageFigures& figures) {
  std::vector<PageCell> cells;
  Add(cells, kHeadRow, 0, kHistoryHeadColor,
      LineWithName("DATEI: ", view.lessonName,
                   "       VOKABELN: " + RightAligned(static_cast<int>(view.pairs.size()), 4),
                   platform::kColumns));
  AddChart(cells, figures.lastDays);
  // The forecast's first line is the day of view.now, so "heute" means the moment the view was
  // taken for.
  AddDue(cells, figures.due, view.days.DayOf(view.now));
  Add(cells, kInARowRow, 0, kHistoryTextColor,
      "Tage in Folge gelernt: " + std::to_string(figures.daysInARow));
  AddMissed(cells, view, figures.mostMissed);
  Add(cells, kKeysRow, 0, kHistoryHeadColor, "Bitte Taste drücken!"_cp);
  Add(cells, kKeysRow, 40, kHistoryHeadColor, std::string(1, kReportKey) + ": Bericht VERLAUF.HTM schreiben");
  return cells;
}
