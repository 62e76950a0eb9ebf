// The order in which a learning run asks: the directions in turn, and in each
// direction its entries at random, each once. The generator lives on from one
// run to the next and is seeded when the learning menu opens.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "app/learning/directions.h"
#include "app/lesson.h"

// Seeds the generator that picks the questions.
void SeedLearningRandom(std::uint32_t seed);
// A list position drawn uniformly from 1..remaining. Precondition: remaining >= 1.
int DrawListPosition(int remaining);
// The generator as it stands, for tests of its seeding.
const std::mt19937& LearningRandom();

struct Question {
  std::int16_t entry = 0;
  Direction direction = Direction::kFirst;
};

// The entry's box in the question's direction (Box1 or Box2).
std::int16_t& BoxOf(Question q);

// Works on the entry lists of the question lists, built for the chosen box:
// an entry asked is taken off its list, one not yet asked stays.
class QuestionOrder {
 public:
  QuestionOrder(QuestionListBlock& lists, AskedDirections asked);
  // An order over the given questions instead of a box's entries: the lists
  // are filled with them, and they are asked in the directions asked, at
  // random as ever.
  static QuestionOrder Over(QuestionListBlock& lists, const std::vector<Question>& questions,
                            AskedDirections asked);

  // False once every entry has been asked in every direction asked.
  bool HasNext() const;
  // Draws the next question: direction 1 and direction 2 in turn while both
  // have entries left, then the rest of the other. Precondition: HasNext().
  Question Draw();
  // Takes the question drawn last off its list, as it was answered.
  void TakeDrawn();

 private:
  struct List {
    std::int16_t& count;
    std::array<std::int16_t, kMaxVocabulary + 1>& entries;
    std::int16_t remaining;  // 0 for a direction not asked
  };
  List& ListOf(Direction d) { return d == Direction::kFirst ? first_ : second_; }

  List first_, second_;
  Direction next_ = Direction::kFirst;
  Direction drawnDirection_ = Direction::kFirst;
  int drawnPosition_ = 0;
};
