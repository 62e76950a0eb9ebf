// A small lesson with its history for the page and the report: three pairs,
// answered over the last days before Christmas Day 2026 (12:00 UTC), in UTC.
#pragma once

#include <string>
#include <vector>

#include "app/history/lesson_history.h"
#include "app/progress/learning_history_view.h"
#include "tests/history/history_fixture.h"

namespace progress_test {

using history::Outcome;

using history_test::Answer;
using history_test::At;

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
