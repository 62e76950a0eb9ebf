// The multiple-choice question: the answers it offers and how a pick is
// judged.
#include "app/learning/choice_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/learning/learning_fixture.h"

namespace {

class ChoiceQuestion : public LearningTest {};

// The own asked meaning once, and the others of the same direction without
// repeats: a meaning that two entries share, or that another entry shares
// with the question's own, is offered once.
TEST_F(ChoiceQuestion, OffersItsOwnMeaningOnceAndNoOtherTwice) {
  for (const char* pair :
       {"apple\\Apfel", "pear\\Birne", "apfel\\Apfel", "Birne\\Birne", "date\\Dattel", "oak\\Eiche"})
    AddPair(pair);
  struct Case {
    Question question;
    std::string right;
    std::vector<std::string> offered;  // sorted
  };
  const Case cases[] = {
      {{1, Direction::kFirst}, "Apfel", {"Apfel", "Birne", "Dattel", "Eiche"}},
      {{4, Direction::kSecond}, "Birne", {"Birne", "apfel", "apple", "date", "oak", "pear"}},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SeedLearningRandom(seed);
      int rightAt = -1;
      const std::vector<std::string> answers = ChoiceAnswers(c.question, rightAt);
      const std::string where = c.right + ", seed " + std::to_string(seed);
      ASSERT_EQ(answers.size(), static_cast<std::size_t>(kChoiceAnswers)) << where;
      ASSERT_GE(rightAt, 0) << where;
      ASSERT_LT(rightAt, kChoiceAnswers) << where;
      EXPECT_EQ(answers[static_cast<std::size_t>(rightAt)], c.right) << where;
      EXPECT_EQ(std::count(answers.begin(), answers.end(), c.right), 1) << where;
      EXPECT_EQ(std::set<std::string>(answers.begin(), answers.end()).size(), answers.size()) << where;
      for (const std::string& a : answers)
        EXPECT_TRUE(std::binary_search(c.offered.begin(), c.offered.end(), a)) << where << ": " << a;
    }
  }
}

// With more meanings than places, every other one comes up now and then, and
// the right one does not always stand in the same place.
TEST_F(ChoiceQuestion, DrawsTheOthersAndThePlaceOfTheRightOne) {
  const std::vector<std::string> others = {"B", "C", "D", "E", "F", "G", "H"};
  AddPair("a\\A");
  for (const std::string& o : others) AddPair("x\\" + o);
  std::set<std::string> seen;
  std::set<int> places;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SeedLearningRandom(seed);
    int rightAt = -1;
    const std::vector<std::string> answers = ChoiceAnswers({1, Direction::kFirst}, rightAt);
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kChoiceAnswers)) << "seed " << seed;
    places.insert(rightAt);
    for (const std::string& a : answers)
      if (a != "A") seen.insert(a);
  }
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.end()), others);
  EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
}

// The right number is right after one pick; a wrong number is wrong and the
// screen names the right one; ESC, also after a wrong pick, cancels.
TEST_F(ChoiceQuestion, APickIsJudgedAndAWrongOneShowsTheRightNumber) {
  for (const char* pair : {"one\\eins", "two\\zwei", "three\\drei", "four\\vier"}) AddPair(pair);
  const Question question{2, Direction::kFirst};
  constexpr std::uint32_t kSeed = 7;
  SeedLearningRandom(kSeed);
  int rightAt = -1;
  ChoiceAnswers(question, rightAt);
  const std::string right = std::to_string(rightAt + 1);
  const std::string wrong = std::to_string((rightAt + 1) % kChoiceAnswers + 1);

  SeedLearningRandom(kSeed);
  console.Type(right);
  AskResult result = AskChoice(question);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.judgement, Judgement::kRight);
  EXPECT_EQ(result.attempts, 1);

  SeedLearningRandom(kSeed);
  console.Type(wrong);
  console.Key(' ');
  result = AskChoice(question);
  EXPECT_TRUE(ScreenHas("Falsch!! Richtig ist " + right + ".")) << Screen();
  EXPECT_TRUE(ScreenHas(right + ") zwei")) << Screen();
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.judgement, Judgement::kWrong);
  EXPECT_EQ(result.attempts, 1);

  SeedLearningRandom(kSeed);
  console.Type(wrong);
  console.Key(key::Esc);
  EXPECT_TRUE(AskChoice(question).cancelled);

  console.Key(key::Esc);
  result = AskChoice(question);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.attempts, 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
