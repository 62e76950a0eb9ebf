/*
 * Plays whole learning runs against a scripted console and checks what they leave in the lesson
 * and on the screen. The keys for the box question, the answers and the closing result are queued
 * first, because LearnVocabulary reads them in that order before it returns. Afterwards the tests
 * look at the boxes in Entry, at gLesson.LearnStateSaved and at the text still on the screen. Two
 * tests without the fixture cover the parts beneath: the rule that moves a box and the seeded draw
 * from a list.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/learning/learning_run.h"
#include "app/lesson_dialog.h"
#include "framework/core/colors.h"
#include "tests/learning/learning_fixture.h"

namespace {

// fullyBack matters when the answer is not right: from box 4 a wrong answer gives 1 with it and 3
// without it.
struct OutcomeCase {
  std::int16_t box;
  Judgement judgement;
  bool fullyBack;
  std::int16_t expected;
};

TEST(BoxAfterAnswer, MovesWithinOneToFive) {
  constexpr Judgement kRight = Judgement::kRight, kWrong = Judgement::kWrong,
                      kPartly = Judgement::kPartlyWrong;
  // The expected values take the step first and limit to 1..5 afterwards. Box 9 answered wrong
  // steps to 8 and is cut to 5; limiting first would give 4. Box 0 answered right likewise gives
  // 1, not 2.
  const OutcomeCase cases[] = {
      {2, kRight, false, 3},
      {5, kRight, true, 5},
      {1, kWrong, false, 1},
      {4, kWrong, true, 1},
      {4, kWrong, false, 3},
      {4, kPartly, false, 3},
      {4, kPartly, true, 1},
      // boxes from a lesson made elsewhere
      {9, kRight, false, 5},
      {9, kWrong, false, 5},
      {0, kRight, false, 1},
      {0, kWrong, false, 1},
      {-3, kRight, true, 1},
      {7, kWrong, true, 1},
  };
  for (const OutcomeCase& c : cases)
    EXPECT_EQ(BoxAfterAnswer(c.box, c.judgement, c.fullyBack), c.expected)
        << "box " << c.box << " result " << static_cast<int>(c.judgement) << " fullyBack " << c.fullyBack;
}

TEST(DrawListPosition, CoversOneToRemainingAndRepeatsWithTheSeed) {
  // With a fixed seed the 400 draws are the same in every run, so the check that all five
  // positions turn up cannot fail by chance.
  SeedLearningRandom(77);
  std::vector<int> first;
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int k = DrawListPosition(5);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 5);
    first.push_back(k);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(DrawListPosition(1), 1);

  // Seeding again undoes the draws made so far, including the one from the list of length 1, so
  // the replay must match from its first number.
  SeedLearningRandom(77);
  for (int expected : first) ASSERT_EQ(DrawListPosition(5), expected);
}

using LearningRun = LearningTest;

TEST_F(LearningRun, RightAnswerMovesTheBoxUpAndMarksTheLearnState) {
  // Box1 and Box2 start with different values, so a run that moved the box of the wrong direction
  // would show: 3 becomes 4 and the 2 stays.
  AddPair("house\\Haus", 3, 2);
  ChooseBox("3");
  Answer("Haus");
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);
  EXPECT_EQ(Entry(1).Box1, 4);
  EXPECT_EQ(Entry(1).Box2, 2);
  EXPECT_FALSE(gLesson.LearnStateSaved);
  EXPECT_TRUE(ScreenHas("Lernvorgang - Kurzergebnis:")) << Screen();
  EXPECT_TRUE(ScreenHas("von 1 gestellten Fragen"));
  EXPECT_TRUE(ScreenHas("wurden 1 richtig"));
  EXPECT_TRUE(ScreenHas("und 0 falsch beantwortet."));
  // No key left over means that the run asked as many questions and waited as often as the script
  // expects.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// A wrong answer uses FullyBack of the language shown, not of the one asked.
TEST_F(LearningRun, WrongAnswerFollowsFullyBackOfTheShownLanguage) {
  // From box 4, expected is 1 for falling back fully and 3 for one step. In {1, false, true, 3}
  // the shown language 1 has the flag off, so 4 becomes 3; taking the flag of the asked language 2
  // would give 1.
  struct Case {
    std::int16_t direction;
    bool fullyBack1, fullyBack2;
    std::int16_t expected;
  };
  const Case cases[] = {
      {1, true, false, 1}, {1, false, true, 3}, {2, false, true, 1}, {2, true, false, 3}};
  for (const Case& c : cases) {
    // Empties the lesson left by the previous row, so that the pair added next is entry 1 again.
    gLesson.VocCount = 0;
    ResetLesson();
    AddPair("house\\Haus", 4, 4);
    gLesson.FullyBack[1] = c.fullyBack1;
    gLesson.FullyBack[2] = c.fullyBack2;
    ChooseBox("4");
    Answer("wrong");
    GiveUp();
    CloseResult();
    LearnVocabulary(c.direction == 1 ? AskedDirections::kFirst : AskedDirections::kSecond);
    const std::int16_t box = c.direction == 1 ? Entry(1).Box1 : Entry(1).Box2;
    EXPECT_EQ(box, c.expected) << "direction " << c.direction;
    // The direction that was not asked keeps its box.
    EXPECT_EQ(c.direction == 1 ? Entry(1).Box2 : Entry(1).Box1, 4);
    EXPECT_TRUE(ScreenHas("wurden 0 richtig")) << Screen();
    EXPECT_TRUE(ScreenHas("und 1 falsch beantwortet."));
  }
}

// Every entry is asked once per direction: all wrong answers put all three
// entries into box 1, whatever order the generator chose.
TEST_F(LearningRun, AsksEachEntryOnce) {
  // Pairs added without boxes start in box 2 for both directions. From there a wrong answer leads
  // to box 1 with or without FullyBack, so the flags need not be set.
  AddPair("one\\eins");
  AddPair("two\\zwei");
  AddPair("three\\drei");
  // Its Box2 is 2 on purpose: a selection that looked at the box of the other direction would ask
  // this entry too.
  AddPair("four\\vier", 5, 2);  // not in the chosen box
  ChooseBox("2");
  for (int i = 0; i < 3; ++i) {
    Answer("falsch");
    GiveUp();
  }
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Entry(i).Box1, 1) << "entry " << i;
  EXPECT_EQ(Entry(4).Box1, 5);
  EXPECT_TRUE(ScreenHas("von 3 gestellten Fragen")) << Screen();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Direction 1 asks for x, direction 2 for y: the answers typed in turn are all
// right only when the directions alternate.
TEST_F(LearningRun, MixedDirectionsAlternate) {
  // The pairs are identical because the order of drawing is random: the typed answer has to fit
  // whichever entry comes up.
  for (int i = 0; i < 3; ++i) AddPair("y\\x", 2, 1);
  // An empty box number takes all boxes. It is needed here because the entries are in box 2 for
  // direction 1 and in box 1 for direction 2.
  ChooseBox("");
  for (int i = 0; i < 3; ++i) {
    Answer("x");
    Answer("y");
  }
  CloseResult();
  LearnVocabulary(AskedDirections::kBoth);
  EXPECT_TRUE(ScreenHas("von 6 gestellten Fragen")) << Screen();
  EXPECT_TRUE(ScreenHas("wurden 6 richtig"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Entry(i).Box1, 3);
    EXPECT_EQ(Entry(i).Box2, 2);
  }
}

// With one list longer than the other, the longer one is finished alone.
TEST_F(LearningRun, MixedDirectionsFinishTheLongerList) {
  // Box 3 holds three entries for direction 1 but just this one for direction 2. The questions
  // therefore run 1, 2, 1, 1, which is the order of the answers x, y, x, x below.
  AddPair("y\\x", 3, 3);
  AddPair("y\\x", 3, 1);
  AddPair("y\\x", 3, 1);
  ChooseBox("3");
  Answer("x");
  Answer("y");
  Answer("x");
  Answer("x");
  CloseResult();
  LearnVocabulary(AskedDirections::kBoth);
  EXPECT_TRUE(ScreenHas("von 4 gestellten Fragen")) << Screen();
  EXPECT_TRUE(ScreenHas("wurden 4 richtig"));
  EXPECT_EQ(Entry(1).Box2, 4);
  // Entry 2 was never in the list for direction 2, so its Box2 stays 1.
  EXPECT_EQ(Entry(2).Box2, 1);
}

TEST_F(LearningRun, EscAtTheFirstQuestionChangesNothing) {
  AddPair("house\\Haus");
  ChooseBox("");
  console.Key(key::Esc);
  CloseResult();
  LearnVocabulary(AskedDirections::kBoth);
  EXPECT_TRUE(ScreenHas("von 0 gestellten Fragen")) << Screen();
  // With no question answered there is no change to save, so the flag stays true.
  EXPECT_TRUE(gLesson.LearnStateSaved);
  EXPECT_EQ(Entry(1).Box1, 2);
  EXPECT_EQ(Entry(1).Box2, 2);
}

// ESC after answers keeps what was answered; the question cancelled is not
// counted, whether ESC comes while typing, after "Falsch", at J/N or after the
// solution.
TEST_F(LearningRun, EscEndsTheRunAndKeepsEarlierAnswers) {
  // The stages follow one wrong answer from typing to the solution; each goes one key further than
  // the one before. With a single pair asked in both directions, question 1 is answered and
  // question 2 is the one cancelled.
  enum Stage { Typing, AfterFalsch, AtRetryQuestion, AfterSolution };
  for (Stage stage : {Typing, AfterFalsch, AtRetryQuestion, AfterSolution}) {
    gLesson.VocCount = 0;
    ResetLesson();
    AddPair("y\\x", 2, 2);
    ChooseBox("2");
    Answer("x");  // direction 1, right
    if (stage == Typing) {
      console.Key(key::Esc);
    } else {
      Answer("wrong");  // direction 2
      if (stage == AfterFalsch) console.Key(key::Esc);
      if (stage == AtRetryQuestion) {
        console.Key(' ');
        console.Key(key::Esc);
      }
      if (stage == AfterSolution) {
        console.Key(' ');
        // Declining the retry brings up the solution, which waits for a key of its own.
        console.Type("n");
        console.Key(key::Esc);
      }
    }
    CloseResult();
    LearnVocabulary(AskedDirections::kBoth);
    EXPECT_EQ(Entry(1).Box1, 3) << "stage " << stage;
    // Even where a wrong answer was already typed, the cancelled question leaves its box alone.
    EXPECT_EQ(Entry(1).Box2, 2) << "stage " << stage;
    EXPECT_TRUE(ScreenHas("von 1 gestellten Fragen")) << "stage " << stage << "\n" << Screen();
    // The screens for a wrong attempt and for the solution switch to another colour variant, so
    // leaving from there has to restore variant 0.
    EXPECT_EQ(gColors.ColorVariant, 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(LearningRun, EmptySelectionShowsTheMessage) {
  AddPair("house\\Haus", 2, 3);
  struct Case {
    const char* box;
    AskedDirections directions;
  };
  // Box 7 holds nothing at all. In the other two rows the pair is in the chosen box, but for the
  // direction that is not asked.
  for (const Case& c : {Case{"7", AskedDirections::kBoth}, Case{"3", AskedDirections::kFirst},
                        Case{"2", AskedDirections::kSecond}}) {
    ChooseBox(c.box);
    console.Key(' ');
    LearnVocabulary(c.directions);
    EXPECT_TRUE(ScreenHas("Vokabeln abfragen:")) << "box " << c.box << "\n" << Screen();
    EXPECT_TRUE(ScreenHas("keine Vokabeln gespeichert."));
    EXPECT_FALSE(ScreenHas("Kurzergebnis"));
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  EXPECT_TRUE(gLesson.LearnStateSaved);
}

TEST_F(LearningRun, EmptyLessonShowsTheMessage) {
  ChooseBox("");
  console.Key(' ');
  LearnVocabulary(AskedDirections::kBoth);
  EXPECT_TRUE(ScreenHas("keine Vokabeln gespeichert.")) << Screen();
}

TEST_F(LearningRun, EscInTheBoxQuestionDoesNothing) {
  AddPair("house\\Haus");
  console.Key(key::Esc);
  LearnVocabulary(AskedDirections::kBoth);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(ScreenHas("Kurzergebnis"));
  EXPECT_TRUE(gLesson.LearnStateSaved);

  // The box question as the user saw it: the mask's lines, one per row,
  // centred, the field as the only place to type.
  const std::string lines[] = {" Aus welchem Kasten sollen die ", " Vokabeln geholt werden [1..5] ?",
                               " Kasten Nr. >  < (leer=alle) "};
  // row is kept from one line to the next and never goes back. A line that stands above its
  // predecessor is therefore not found, row runs to 25 and the check fails.
  int row = 0;
  for (const std::string& line : lines) {
    while (row < 25 && Row(row).find(line) == std::string::npos) ++row;
    EXPECT_LT(row, 25) << '"' << line << "\" not in order\n" << Screen();
  }
  EXPECT_TRUE(ScreenHas("Vokabeln lernen:"));
}

// Right in the end after retries counts as right.
TEST_F(LearningRun, PartlyWrongRetriedUntilRightCountsAsRight) {
  AddPair("house\\Haus, Heim", 2, 2);
  ChooseBox("2");
  Answer("Haus");
  // The same word twice covers one of the two meanings, which makes the attempt partly wrong.
  Answer("Haus");
  Retry();
  console.Key(key::Enter);  // line 1 stays "Haus"
  Answer("Heim");
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);
  EXPECT_EQ(Entry(1).Box1, 3);
  EXPECT_TRUE(ScreenHas("wurden 1 richtig")) << Screen();
}

TEST_F(LearningRun, PartlyWrongGivenUpCountsAsWrong) {
  AddPair("house\\Haus, Heim", 3, 3);
  // Set here so that the drop is one step, from 3 to 2; with the flag on, the box would fall to 1.
  gLesson.FullyBack[1] = false;
  ChooseBox("3");
  Answer("Haus");
  Answer("Haus");
  GiveUp();
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);
  EXPECT_EQ(Entry(1).Box1, 2);
  EXPECT_TRUE(ScreenHas("und 1 falsch beantwortet.")) << Screen();
}

}  // namespace
