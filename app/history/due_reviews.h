// Which pairs are due for review, today and in the days ahead. A pair is due in
// a direction when it is in box 1, when it was never answered in that direction
// (a new pair, let in at most newPairsPerDay a day per direction, counting those
// first answered today), or when the interval of its box has passed since its
// last answer there, counted in local calendar days. The boxes are the lesson's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/history/lesson_history.h"
#include "app/history/local_days.h"

namespace history {

// One entry of the lesson as the arithmetic sees it, in the lesson's order.
struct PairState {
  PairId id = 0;
  std::array<int, 2> box{2, 2};  // [direction - 1], 1..5
};

// The days ahead the forecast covers: today, tomorrow and seven more.
constexpr int kForecastDays = 9;

struct DueForecast {
  // [direction - 1][day]: day 0 counts everything due today (overdue, box 1
  // and today's new pairs), day d > 0 what falls due on that day, new pairs
  // included, supposing the learner takes each day's pairs on that day.
  std::array<std::array<int, kForecastDays>, 2> perDay{};
  int Today(int direction) const { return perDay[direction - 1][0]; }
  int Today() const { return Today(1) + Today(2); }
  int OnDay(int day) const { return perDay[0][day] + perDay[1][day]; }
};

DueForecast ForecastDue(const std::vector<PairState>& pairs, const LessonHistory& history,
                        const LocalDays& days, Seconds now);

// The positions (0-based, into pairs) of the pairs due now in the direction,
// in the lesson's order.
std::vector<int> DueNow(const std::vector<PairState>& pairs, const LessonHistory& history,
                        const LocalDays& days, Seconds now, int direction);

// When the next pair falls due: now when one is due already, else the start of
// the first local day on which one is; nothing for a lesson without pairs or
// when no new pairs may enter at all.
std::optional<Seconds> NextDue(const std::vector<PairState>& pairs, const LessonHistory& history,
                               const LocalDays& days, Seconds now);

}  // namespace history
