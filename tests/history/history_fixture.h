// Shared pieces of the history tests: moments written as ISO texts with their
// offset, a zone with Berlin's 2026 summer time, and answer events in brief.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/history/kvtml_history.h"
#include "app/history/lesson_history.h"
#include "app/history/local_days.h"

namespace history_test {

using history::Seconds;

// "2026-03-29T00:30+01:00" as UTC seconds; fails the test on a bad text.
inline Seconds At(const std::string& iso) {
  auto t = history::ParseIsoDateTime(iso);
  EXPECT_TRUE(t.has_value()) << iso;
  return t.value_or(0);
}

// Central European time with the summer time of 2026: from 29 March 01:00 UTC
// to 25 October 01:00 UTC two hours ahead of UTC, otherwise one.
inline history::LocalDays Berlin() {
  const Seconds summerFrom = At("2026-03-29T01:00Z");
  const Seconds summerUntil = At("2026-10-25T01:00Z");
  return history::LocalDays([=](Seconds t) { return t >= summerFrom && t < summerUntil ? 7200 : 3600; });
}

inline history::Day DayOfDate(const std::string& date) { return At(date + "T00:00Z") / 86400; }

inline history::AnswerEvent Answer(Seconds time, history::PairId pair, int direction, int before, int after,
                                   history::Outcome outcome = history::Outcome::kRight) {
  history::AnswerEvent e;
  e.time = time;
  e.pair = pair;
  e.direction = direction;
  e.boxBefore = before;
  e.boxAfter = after;
  e.outcome = outcome;
  return e;
}

}  // namespace history_test
