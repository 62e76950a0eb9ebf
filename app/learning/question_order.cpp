/*
 * Picks questions at random from two lists, one per direction, and takes answered ones off. Draw
 * remembers the direction and position it chose, and TakeDrawn removes just that entry, so it must
 * follow its own Draw.
 */
#include "app/learning/question_order.h"

#include <algorithm>

namespace {

std::mt19937 gRandom;

Direction Other(Direction d) { return d == Direction::kFirst ? Direction::kSecond : Direction::kFirst; }

}  // namespace

void SeedLearningRandom(std::uint32_t seed) { gRandom.seed(seed); }

int DrawListPosition(int remaining) { return std::uniform_int_distribution<int>(1, remaining)(gRandom); }

const std::mt19937& LearningRandom() { return gRandom; }

std::int16_t& BoxOf(Question q) {
  VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(q.entry)];
  return q.direction == Direction::kFirst ? e.Box1 : e.Box2;
}

// A direction not asked gets 0 remaining, but its list and count stay as they were.
QuestionOrder::QuestionOrder(QuestionListBlock& lists, AskedDirections asked)
    : first_{lists.Count1, lists.List1, Asks(asked, Direction::kFirst) ? lists.Count1 : std::int16_t{0}},
      second_{lists.Count2, lists.List2, Asks(asked, Direction::kSecond) ? lists.Count2 : std::int16_t{0}} {}

QuestionOrder QuestionOrder::Over(QuestionListBlock& lists, const std::vector<Question>& questions,
                                  AskedDirections asked) {
  lists.Count1 = 0;
  lists.Count2 = 0;
  for (const Question& q : questions) {
    // Counting up before the write puts the first entry at index 1, as element 0 is not used.
    if (q.direction == Direction::kFirst)
      lists.List1[static_cast<std::size_t>(++lists.Count1)] = q.entry;
    else
      lists.List2[static_cast<std::size_t>(++lists.Count2)] = q.entry;
  }
  return QuestionOrder(lists, asked);
}

bool QuestionOrder::HasNext() const { return first_.remaining > 0 || second_.remaining > 0; }

Question QuestionOrder::Draw() {
  // An empty direction passes its turn on: with 1 and 3 entries the directions come as 1, 2, 2, 2.
  if (ListOf(next_).remaining == 0) next_ = Other(next_);
  drawnDirection_ = next_;
  next_ = Other(next_);
  const List& list = ListOf(drawnDirection_);
  drawnPosition_ = DrawListPosition(list.remaining);
  return {list.entries[static_cast<std::size_t>(drawnPosition_)], drawnDirection_};
}

void QuestionOrder::TakeDrawn() {
  // Taking position 2 off 7, 4, 9, 2 leaves 7, 9, 2.
  List& list = ListOf(drawnDirection_);
  // The entries after it move one position forward and keep their order.
  std::copy(list.entries.begin() + drawnPosition_ + 1, list.entries.begin() + list.count + 1,
            list.entries.begin() + drawnPosition_);
  // count refers to the lesson's list, while remaining is the order's own number, so both must go
  // down.
  --list.count;
  --list.remaining;
}
