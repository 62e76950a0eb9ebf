/*
 * Works out which pairs of a lesson are due for review, from their box, their last answer and the
 * daily limit for new pairs. ForecastDue, DueNow and NextDue each build a DueCalendar for the
 * given moment and ask it about one direction at a time, so both directions have their own due
 * days and their own quota of new pairs. Nothing is stored between calls, and the history is only
 * read.
 */
#include "app/history/due_reviews.h"

#include <algorithm>
#include <limits>

namespace history {

namespace {

// Keeps a box number outside 1..5 from indexing past the four intervals of boxes 2 to 5.
int ClampBox(int box) { return std::clamp(box, 1, 5); }

// The review state of the lesson at one moment: per box the moments before
// which a last answer makes a pair due on each forecast day, so that each pair
// costs a few comparisons and no calendar arithmetic.
class DueCalendar {
 public:
  DueCalendar(const LessonHistory& history, const LocalDays& days, Seconds now)
      : history_(history), today_(days.DayOf(now)) {
    for (int b = 2; b <= 5; ++b) {
      const int interval = std::max(0, history.settings().intervalDays[b - 2]);
      // A last answer before this moment makes the pair due by day d. With interval 3 and today as
      // day 100, the first bound is the start of day 98: an answer on day 97 is due now, one on
      // day 98 falls under the next bound and is due on day 101.
      for (int d = 0; d < kForecastDays; ++d) before_[b - 2][d] = days.StartOf(today_ + d - interval + 1);
    }
    todayStart_ = days.StartOf(today_);
    tomorrowStart_ = days.StartOf(today_ + 1);
  }

  // The forecast day on which the pair falls due in the direction: 0 for due
  // now, kForecastDays for later, -1 for a new pair.
  int DueDay(const PairState& pair, int direction) const {
    const int box = ClampBox(pair.box[direction - 1]);
    // Tested before the answers, so a pair in box 1 is due now even without any and never counts
    // as new.
    if (box == 1) return 0;
    const DirectionSummary& s = history_.Summary(pair.id, direction);
    if (s.answers == 0) return -1;
    const auto& before = before_[box - 2];
    // The bounds rise with the day, as a binary search needs. The first one later than the last
    // answer is the due day; when there is none, the result is kForecastDays.
    return static_cast<int>(std::upper_bound(before.begin(), before.end(), s.lastAnswer) - before.begin());
  }

  // New pairs that may still enter today in the direction.
  int NewToday(const std::vector<PairState>& pairs, int direction) const {
    // Pairs first answered today have used up part of the limit: with a limit of 10 and 3
    // introduced, 7 remain. The count covers only the pairs passed in, so callers hand over the
    // whole list.
    int introduced = 0;
    for (const PairState& p : pairs) {
      const DirectionSummary& s = history_.Summary(p.id, direction);
      if (s.answers > 0 && s.firstAnswer >= todayStart_ && s.firstAnswer < tomorrowStart_) ++introduced;
    }
    return std::max(0, history_.settings().newPairsPerDay - introduced);
  }

 private:
  const LessonHistory& history_;
  Day today_;
  Seconds todayStart_ = 0;
  Seconds tomorrowStart_ = 0;
  std::array<std::array<Seconds, kForecastDays>, 4> before_{};
};

}  // namespace

DueForecast ForecastDue(const std::vector<PairState>& pairs, const LessonHistory& history,
                        const LocalDays& days, Seconds now) {
  DueCalendar calendar(history, days, now);
  DueForecast forecast;
  for (int direction = 1; direction <= 2; ++direction) {
    auto& perDay = forecast.perDay[direction - 1];
    int waiting = 0;
    for (const PairState& p : pairs) {
      const int day = calendar.DueDay(p, direction);
      if (day < 0)
        ++waiting;
      else if (day < kForecastDays)
        ++perDay[day];
    }
    const int perDayLimit = std::max(0, history.settings().newPairsPerDay);
    for (int day = 0; day < kForecastDays && waiting > 0; ++day) {
      // Today offers only what is left of the quota, later days the full limit. With a limit of
      // 10, 3 introduced today and 25 waiting, the days take 7, 10 and 8, as far as the forecast
      // reaches.
      const int entering = std::min(waiting, day == 0 ? calendar.NewToday(pairs, direction) : perDayLimit);
      perDay[day] += entering;
      waiting -= entering;
    }
  }
  return forecast;
}

std::vector<int> DueNow(const std::vector<PairState>& pairs, const LessonHistory& history,
                        const LocalDays& days, Seconds now, int direction) {
  DueCalendar calendar(history, days, now);
  int newLeft = calendar.NewToday(pairs, direction);
  std::vector<int> due;
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    const int day = calendar.DueDay(pairs[i], direction);
    // The quota is reduced only for new pairs, because && skips the decrement otherwise. New pairs
    // enter in list order, and the result holds indexes into pairs, not ids.
    if (day == 0 || (day < 0 && newLeft-- > 0)) due.push_back(i);
  }
  return due;
}

std::optional<Seconds> NextDue(const std::vector<PairState>& pairs, const LessonHistory& history,
                               const LocalDays& days, Seconds now) {
  DueCalendar calendar(history, days, now);
  const Day today = days.DayOf(now);
  std::optional<Day> next;
  auto consider = [&next](Day d) { next = next ? std::min(*next, d) : d; };
  for (int direction = 1; direction <= 2; ++direction) {
    bool waitingNew = false;
    // The earliest last answer per box decides that box's first due day.
    std::array<Seconds, 4> earliest;
    // The maximum marks a box without pairs, which is left out below.
    earliest.fill(std::numeric_limits<Seconds>::max());
    for (const PairState& p : pairs) {
      const int day = calendar.DueDay(p, direction);
      if (day == 0) return now;
      if (day < 0) {
        waitingNew = true;
        continue;
      }
      const int box = ClampBox(p.box[direction - 1]);
      // Box 1 has already returned now, so the index is at least 0. Pairs in a box share one
      // interval, so the earliest answer is enough.
      earliest[box - 2] = std::min(earliest[box - 2], history.Summary(p.id, direction).lastAnswer);
    }
    if (waitingNew && calendar.NewToday(pairs, direction) > 0) return now;
    // Today's quota is used up here, so the next new pair enters tomorrow. With a limit of 0
    // waiting pairs never enter and set no date.
    if (waitingNew && history.settings().newPairsPerDay > 0) consider(today + 1);
    for (int b = 2; b <= 5; ++b)
      if (earliest[b - 2] != std::numeric_limits<Seconds>::max())
        consider(days.DayOf(earliest[b - 2]) + std::max(0, history.settings().intervalDays[b - 2]));
  }
  // Empty when there are no pairs, or only new ones that the limit keeps out.
  if (!next) return std::nullopt;
  return days.StartOf(*next);
}

}  // namespace history
