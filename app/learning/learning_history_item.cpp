#include "app/learning/learning_history_item.h"

#include <vector>

#include "app/lesson.h"
#include "app/lesson_history/current_history.h"
#include "app/progress/learning_history_page.h"
#include "app/progress/learning_history_view.h"
#include "platform/console.h"

void ShowLearningHistory() {
  // A pair typed in since the last save has no id yet; the page counts it
  // as a pair never answered.
  GivePairIds();
  std::vector<history::PairId> ids;
  ids.reserve(static_cast<std::size_t>(gLesson.VocCount));
  for (int entry = 1; entry <= gLesson.VocCount; ++entry)
    ids.push_back(gLesson.VocTable[static_cast<std::size_t>(entry)].pairId);
  ShowLearningHistoryPage(
      LessonHistoryView(ids, CurrentHistory(), SystemLocalDays(), platform::Current().Now().seconds));
}
