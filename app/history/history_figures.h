// The figures of the learning history page and its HTML report, computed from
// the events: answers per local day, days learnt in a row, the pairs missed most
// often, and the pairs per box over time.
#pragma once

#include <array>
#include <vector>

#include "app/history/due_reviews.h"
#include "app/history/lesson_history.h"
#include "app/history/local_days.h"

namespace history {

struct DayAnswers {
  Day day = 0;
  int right = 0;
  int missed = 0;  // partly wrong or wrong
};

// One row per day from first to last, oldest first; deleted pairs' answers
// count too.
std::vector<DayAnswers> AnswersPerDay(const LessonHistory& history, const LocalDays& days, Day first,
                                      Day last);

// Consecutive days with at least one answer, ending today, or yesterday when
// nothing was answered today yet (a run is not broken before the day is over).
int DaysInARow(const LessonHistory& history, const LocalDays& days, Seconds now);

struct MissedPair {
  int position = 0;  // 0-based, into the pairs
  int misses = 0;    // both directions
  int answers = 0;
};

// The pairs of the lesson missed most often (at least once), most misses
// first, equal ones in the lesson's order; at most count.
std::vector<MissedPair> MostMissed(const std::vector<PairState>& pairs, const LessonHistory& history,
                                   int count);

struct BoxDay {
  Day day = 0;
  std::array<std::array<int, 5>, 2> pairs{};  // [direction - 1][box - 1] at the end of the day
};

// The lesson's pairs per box and direction at the end of every day from the
// first answer to today, rebuilt from the events: a pair is counted from its
// first answer in a direction, in the box that answer left it in. Empty when
// none of the pairs was ever answered.
std::vector<BoxDay> BoxesOverTime(const std::vector<PairState>& pairs, const LessonHistory& history,
                                  const LocalDays& days, Seconds now);

constexpr int kPageDays = 28;
constexpr int kPageMissedPairs = 5;

// Everything the learning history page shows.
struct PageFigures {
  std::vector<DayAnswers> lastDays;  // kPageDays rows, today last
  DueForecast due;
  int daysInARow = 0;
  std::vector<MissedPair> mostMissed;
};
PageFigures ComputePageFigures(const std::vector<PairState>& pairs, const LessonHistory& history,
                               const LocalDays& days, Seconds now);

}  // namespace history
