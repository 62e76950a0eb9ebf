/*
 * Keeps a lesson's events in time order, with a summary per pair and the next free id beside them.
 * The constructor and Record both send each event through Count and raise the next id above its
 * pair, so the three stay in step. New events also gather in the unsaved list until MarkStored
 * empties it.
 */
#include "app/history/lesson_history.h"

#include <algorithm>

namespace history {

LessonHistory::LessonHistory(Settings settings, std::vector<AnswerEvent> events, PairId nextId)
    : settings_(std::move(settings)), events_(std::move(events)), nextId_(std::max<PairId>(nextId, 1)) {
  auto earlier = [](const AnswerEvent& a, const AnswerEvent& b) { return a.time < b.time; };
  if (!std::is_sorted(events_.begin(), events_.end(), earlier))
    std::stable_sort(events_.begin(), events_.end(), earlier);
  summaries_.reserve(events_.size() / 8 + 1);
  for (const AnswerEvent& e : events_) {
    Count(e);
    nextId_ = std::max(nextId_, e.pair + 1);
  }
  unsaved_ = events_;
}

void LessonHistory::MarkStored(std::string file) {
  stored_ = std::move(file);
  unsaved_.clear();
}

void LessonHistory::Record(const AnswerEvent& event) {
  // Normally at the end; a clock set back still keeps the order.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](Seconds t, const AnswerEvent& e) { return t < e.time; });
  events_.insert(at, event);
  unsaved_.push_back(event);
  Count(event);
  nextId_ = std::max(nextId_, event.pair + 1);
}

void LessonHistory::Count(const AnswerEvent& e) {
  // The first event of a pair creates its zeroed summaries here; direction must be 1 or 2 to stay
  // inside the array.
  DirectionSummary& s = summaries_[e.pair][e.direction - 1];
  if (s.answers == 0 || e.time < s.firstAnswer) s.firstAnswer = e.time;
  if (s.answers == 0 || e.time > s.lastAnswer) s.lastAnswer = e.time;
  ++s.answers;
  if (!CountsAsRight(e.outcome)) ++s.misses;
}

const DirectionSummary& LessonHistory::Summary(PairId pair, int direction) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const DirectionSummary kNever;
  auto it = summaries_.find(pair);
  return it == summaries_.end() ? kNever : it->second[direction - 1];
}

}  // namespace history
