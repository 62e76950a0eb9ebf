/*
 * Turns the time-ordered answer events and the lesson's pairs into figures, without changing
 * either. Day-based figures find their first event and then walk forward, cutting days at the
 * starts LocalDays gives. The misses come from the history's running summaries instead, and the
 * due counts from ForecastDue. ComputePageFigures gathers these for the page; BoxesOverTime is not
 * part of it and is called separately.
 */
#include "app/history/history_figures.h"

#include <algorithm>
#include <unordered_map>

namespace history {

namespace {

using EventIt = std::vector<AnswerEvent>::const_iterator;

// The first event at or after the moment; events are in time order.
EventIt FirstFrom(const std::vector<AnswerEvent>& events, Seconds t) {
  return std::lower_bound(events.begin(), events.end(), t,
                          [](const AnswerEvent& e, Seconds s) { return e.time < s; });
}

}  // namespace

std::vector<DayAnswers> AnswersPerDay(const LessonHistory& history, const LocalDays& days, Day first,
                                      Day last) {
  std::vector<DayAnswers> rows;
  const auto& events = history.events();
  EventIt it = FirstFrom(events, days.StartOf(first));
  for (Day d = first; d <= last; ++d) {
    DayAnswers row{d, 0, 0};
    const Seconds end = days.StartOf(d + 1);
    // The iterator carries on from the previous day, so the events are passed once; a day without
    // answers keeps its zero row.
    for (; it != events.end() && it->time < end; ++it)
      ++(CountsAsRight(it->outcome) ? row.right : row.missed);
    rows.push_back(row);
  }
  return rows;
}

int DaysInARow(const LessonHistory& history, const LocalDays& days, Seconds now) {
  const auto& events = history.events();
  auto answeredOn = [&](Day d) {
    EventIt it = FirstFrom(events, days.StartOf(d));
    return it != events.end() && it->time < days.StartOf(d + 1);
  };
  Day d = days.DayOf(now);
  // Only today may be skipped: with answers on days 7 and 8 and none yet on day 9, the run is 2,
  // but on day 10 it is 0.
  if (!answeredOn(d)) --d;
  int run = 0;
  while (answeredOn(d)) {
    ++run;
    --d;
  }
  return run;
}

std::vector<MissedPair> MostMissed(const std::vector<PairState>& pairs, const LessonHistory& history,
                                   int count) {
  std::vector<MissedPair> missed;
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    const DirectionSummary& a = history.Summary(pairs[i].id, 1);
    const DirectionSummary& b = history.Summary(pairs[i].id, 2);
    if (a.misses + b.misses > 0) missed.push_back({i, a.misses + b.misses, a.answers + b.answers});
  }
  auto more = [](const MissedPair& x, const MissedPair& y) { return x.misses > y.misses; };
  // A negative count is taken as 0 before the cast, which would otherwise turn it into a huge
  // size.
  const auto keep = std::min<std::size_t>(missed.size(), static_cast<std::size_t>(std::max(count, 0)));
  std::partial_sort(missed.begin(), missed.begin() + static_cast<std::ptrdiff_t>(keep), missed.end(),
                    [&](const MissedPair& x, const MissedPair& y) {
                      // partial_sort is not stable, so equal misses need the position to keep the
                      // lesson's order.
                      return more(x, y) || (!more(y, x) && x.position < y.position);
                    });
  missed.resize(keep);
  return missed;
}

std::vector<BoxDay> BoxesOverTime(const std::vector<PairState>& pairs, const LessonHistory& history,
                                  const LocalDays& days, Seconds now) {
  std::unordered_map<PairId, std::array<int, 2>> boxOf;  // 0: not counted yet
  boxOf.reserve(pairs.size());
  for (const PairState& p : pairs) boxOf.emplace(p.id, std::array<int, 2>{0, 0});
  const auto& events = history.events();
  EventIt it = std::find_if(events.begin(), events.end(),
                            [&](const AnswerEvent& e) { return boxOf.count(e.pair); });
  std::vector<BoxDay> rows;
  if (it == events.end()) return rows;
  // Declared outside the day loop so that the counts carry over: a day without answers repeats the
  // day before.
  BoxDay row;
  // Events later than now, as after a clock set back, still get their days.
  const Day today = std::max(days.DayOf(now), days.DayOf(events.back().time));
  for (Day d = days.DayOf(it->time); d <= today; ++d) {
    row.day = d;
    const Seconds end = days.StartOf(d + 1);
    for (; it != events.end() && it->time < end; ++it) {
      auto found = boxOf.find(it->pair);
      if (found == boxOf.end()) continue;
      int& box = found->second[it->direction - 1];
      auto& counts = row.pairs[it->direction - 1];
      // A pair moves rather than being counted twice: going from box 2 to 3 takes one from
      // counts[1] and adds one to counts[2]. At 0 there is nothing to take away.
      if (box != 0) --counts[box - 1];
      box = std::clamp(it->boxAfter, 1, 5);
      ++counts[box - 1];
    }
    rows.push_back(row);
  }
  return rows;
}

PageFigures ComputePageFigures(const std::vector<PairState>& pairs, const LessonHistory& history,
                               const LocalDays& days, Seconds now) {
  const Day today = days.DayOf(now);
  PageFigures f;
  // Both ends are included, hence the + 1: with today at 100, the 28 rows run from 73 to 100.
  f.lastDays = AnswersPerDay(history, days, today - kPageDays + 1, today);
  f.due = ForecastDue(pairs, history, days, now);
  f.daysInARow = DaysInARow(history, days, now);
  f.mostMissed = MostMissed(pairs, history, kPageMissedPairs);
  return f;
}

}  // namespace history
