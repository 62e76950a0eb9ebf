#include "app/history/pair_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using history::PairId;
using history::SavedPair;

// The lesson as this program saved it: ids 1 to 5, two pairs of the same text.
const std::vector<SavedPair> kSaved{
    {1, "Haus\\house"}, {2, "Baum\\tree"}, {3, "Bank\\bank"}, {4, "Bank\\bank"}, {5, "Hund\\dog"}};

TEST(PairMatchingTest, AnUnchangedLessonGetsItsIdsByPosition) {
  history::LessonHistory h({}, {}, 6);
  const auto match = history::MatchPairs(
      kSaved, {"Haus\\house", "Baum\\tree", "Bank\\bank", "Bank\\bank", "Hund\\dog"}, h);
  EXPECT_EQ(match.ids, (std::vector<PairId>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(match.Exact());
  EXPECT_EQ(match.byPosition, 5);
}

// Another program sorted the lesson, changed one pair, deleted one and added
// one: texts found elsewhere keep their ids (twins in their order), the rest
// start afresh with ids never used.
TEST(PairMatchingTest, ALessonChangedElsewhereIsMatchedByText) {
  history::LessonHistory h({}, {}, 6);
  const std::vector<std::string> lesson{"Bank\\bank", "Bank\\bank", "Baum\\tree", "Hund\\dogs", "Katze\\cat"};
  const auto match = history::MatchPairs(kSaved, lesson, h);
  EXPECT_EQ(match.ids, (std::vector<PairId>{3, 4, 2, 6, 7}));
  EXPECT_EQ(match.byPosition, 0);
  EXPECT_EQ(match.byText, 3);
  EXPECT_EQ(match.fresh, 2);
  EXPECT_FALSE(match.Exact());
  EXPECT_EQ(h.nextId(), 8);
}

TEST(PairMatchingTest, APositionMatchIsNotGivenOutTwice) {
  history::LessonHistory h({}, {}, 6);
  // Position 2 still holds its text; the twin at position 0 takes the other Bank.
  const auto match = history::MatchPairs(kSaved, {"Bank\\bank", "Baum\\tree", "Bank\\bank"}, h);
  EXPECT_EQ(match.ids, (std::vector<PairId>{4, 2, 3}));
  EXPECT_EQ(match.byPosition, 2);
  EXPECT_EQ(match.byText, 1);
}

TEST(PairMatchingTest, WithoutASavedListEveryEntryIsNew) {
  history::LessonHistory h;
  const auto match = history::MatchPairs({}, {"a\\b", "a\\b"}, h);
  EXPECT_EQ(match.ids, (std::vector<PairId>{1, 2}));
  EXPECT_EQ(match.fresh, 2);
}

}  // namespace
