// A small lesson with its history for the page and the report: three pairs,
// answered over the last days before Christmas Day 2026 (12:00 UTC), in UTC.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "app/history/lesson_history.h"
#include "app/progress/learning_history_view.h"

#include "app/history/kvtml_history.h"

namespace progress_test {

using history::Outcome;

// "2026-12-25T12:00Z" as UTC seconds; fails the test on a bad text.
inline history::Seconds At(const std::string& iso) {
  auto t = history::ParseIsoDateTime(iso);
  EXPECT_TRUE(t.has_value()) << iso;
  return t.value_or(0);
}

inline history::AnswerEvent Answer(history::Seconds time, history::PairId pair, int direction, int before,
                                   int after, Outcome outcome = Outcome::kRight) {
  history::AnswerEvent e;
  e.time = time;
  e.pair = pair;
  e.direction = direction;
  e.boxBefore = before;
  e.boxAfter = after;
  e.outcome = outcome;
  return e;
}

inline history::Seconds Christmas() { return At("2026-12-25T12:00Z"); }

// Pair 1 answered on the 23rd, 24th and 25th (missed twice), pair 2 on the
// 24th (missed once), pair 3 never.
inline history::LessonHistory SmallHistory() {
  return history::LessonHistory(
      {},
      {Answer(At("2026-12-23T09:00Z"), 1, 1, 2, 1, Outcome::kWrong),
       Answer(At("2026-12-24T09:00Z"), 1, 1, 1, 1, Outcome::kPartlyWrong),
       Answer(At("2026-12-24T09:01Z"), 2, 2, 2, 1, Outcome::kWrong),
       Answer(At("2026-12-24T09:02Z"), 2, 1, 2, 3), Answer(At("2026-12-25T08:00Z"), 1, 1, 1, 2)},
      4);
}

inline LearningHistoryView ViewOf(const history::LessonHistory& history) {
  return LearningHistoryView{"ALLTAG",
                             "Deutsch",
                             "Englisch",
                             {{1, {2, 2}}, {2, {3, 1}}, {3, {2, 2}}},
                             {"Haus\\house", "K\x94nig\\king", "Baum\\tree"},
                             history,
                             history::LocalDays::Fixed(0),
                             Christmas()};
}

}  // namespace progress_test
