// What the learning history page and its report show of a lesson: its names,
// its pairs with their boxes and texts, and the history they are figured from.
#pragma once

#include <string>
#include <vector>

#include "app/history/due_reviews.h"
#include "app/history/lesson_history.h"
#include "app/history/local_days.h"

struct LearningHistoryView {
  std::string lessonName;                    // CP437, without the extension
  std::string languageName1, languageName2;  // CP437, blank-padded as in the lesson
  std::vector<history::PairState> pairs;     // in the lesson's order
  std::vector<std::string> meanings;         // per pair, "meaning 1\meaning 2" (CP437)
  const history::LessonHistory& history;
  history::LocalDays days;
  history::Seconds now = 0;
};

// The view of the lesson in memory: ids[i] is the pair id of entry i + 1.
// Precondition: ids holds one id per entry.
LearningHistoryView LessonHistoryView(const std::vector<history::PairId>& ids,
                                      const history::LessonHistory& history, history::LocalDays days,
                                      history::Seconds now);
