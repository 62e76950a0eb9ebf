/*
 * Copies the lesson in gLesson into a view for the page and the report; pairs and meanings are
 * filled together, so one index fits both.
 */
#include "app/progress/learning_history_view.h"

#include "app/lesson.h"

LearningHistoryView LessonHistoryView(const std::vector<history::PairId>& ids,
                                      const history::LessonHistory& history, history::LocalDays days,
                                      history::Seconds now) {
  // history is held by reference and must outlive the view.
  LearningHistoryView view{gLesson.LessonName,
                           gLesson.LanguageName1,
                           gLesson.LanguageName2,
                           {},
                           {},
                           history,
                           std::move(days),
                           now};
  view.pairs.reserve(static_cast<std::size_t>(gLesson.VocCount));
  view.meanings.reserve(static_cast<std::size_t>(gLesson.VocCount));
  // Entry 1 takes ids[0], as VocTable is read from index 1.
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    view.pairs.push_back({ids[static_cast<std::size_t>(i - 1)], {e.Box1, e.Box2}});
    view.meanings.push_back(e.Meanings);
  }
  return view;
}
