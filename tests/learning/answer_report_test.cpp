/*
 * Runs whole learning sessions from scripted keys and compares what the answer listener receives
 * with the boxes, attempts and times expected. Each test queues its keys and clock steps first;
 * LearnVocabulary then consumes them and reports every question answered to the Recorder. The
 * tests also require that no key is left over, or that the run stopped where it should.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/learning/answer_report.h"
#include "app/learning/learning_run.h"
#include "tests/learning/learning_fixture.h"

namespace {

// Keeps a copy of each report in order of arrival, so a test can look at them after the run has
// ended.
struct Recorder : AnswerListener {
  std::vector<AnsweredQuestion> answers;
  void OnAnswered(const AnsweredQuestion& answer) override { answers.push_back(answer); }
};

// The listener points to a member of this fixture, so it is set after the base is ready and taken
// away again before the fixture goes.
class AnswerReport : public LearningTest {
 protected:
  Recorder recorder;

  void SetUp() override {
    LearningTest::SetUp();
    SetAnswerListener(&recorder);
  }
  void TearDown() override {
    SetAnswerListener(nullptr);
    LearningTest::TearDown();
  }
};

// The clock moves only where the script says so: the time taken counts from
// the question shown to the end of the last attempt, not the solution shown
// after it nor the short result.
TEST_F(AnswerReport, TellsEachOutcomeWithBoxesAttemptsAndTime) {
  // The script queues keys and clock steps; the fields after it are what the report must then say.
  struct Case {
    const char* name;
    Direction direction;
    bool fullyBack;
    std::function<void()> script;
    Judgement outcome;
    std::int16_t boxAfter;
    int attempts;
    std::int64_t milliseconds;
  };
  const Case cases[] = {
      {"right after a partly wrong attempt", Direction::kFirst, true,
       [&] {
         console.Advance(1000);
         Answer("Haus");
         Answer("Bude");
         Retry();
         console.Advance(2000);
         console.Key(key::Enter);
         Answer("Heim");
       },
       Judgement::kRight, 4, 2, 3000},
      {"partly wrong given up", Direction::kFirst, false,
       [&] {
         console.Advance(1200);
         Answer("Heim");
         Answer("Zelt");
         // These 4000 ms pass after the last attempt, so the time stays at 1200.
         console.Advance(4000);
         GiveUp();
       },
       Judgement::kPartlyWrong, 2, 1, 1200},
      {"wrong given up, direction 2", Direction::kSecond, true,
       [&] {
         console.Advance(700);
         Answer("tent");
         Retry();
         console.Advance(300);
         Answer("hut");
         GiveUp();
       },
       Judgement::kWrong, 1, 2, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins with an empty lesson, so that its pair is entry 1 again and starts in box
    // 3.
    gLesson.VocCount = 0;
    ResetLesson();
    recorder.answers.clear();
    AddPair("house\\Haus, Heim", 3, 3);
    // The option is looked up by the language shown, not the one asked. With it an answer not
    // fully right sends the pair from box 3 to box 1, without it only down to box 2.
    gLesson.FullyBack[ShownLanguage(Number(c.direction))] = c.fullyBack;
    // Read before the run, since the queued clock steps take effect only while LearnVocabulary
    // reads the script.
    const platform::WallTime start = console.now;
    ChooseBox("3");
    c.script();
    // Passes after the question is over; if it were counted, both the time taken and answeredAt
    // would be 9000 ms too late.
    console.Advance(9000);
    CloseResult();
    LearnVocabulary(c.direction == Direction::kFirst ? AskedDirections::kFirst : AskedDirections::kSecond);
    EXPECT_EQ(console.KeysLeft(), 0u);

    ASSERT_EQ(recorder.answers.size(), 1u) << Screen();
    const AnsweredQuestion& a = recorder.answers[0];
    EXPECT_EQ(a.entry, 1);
    EXPECT_EQ(a.direction, c.direction);
    EXPECT_EQ(a.boxBefore, 3);
    EXPECT_EQ(a.boxAfter, c.boxAfter);
    // The report must agree with the box really stored: Box1 for direction 1, Box2 for direction
    // 2.
    EXPECT_EQ(a.boxAfter, c.direction == Direction::kFirst ? Entry(1).Box1 : Entry(1).Box2);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(a.attempts, c.attempts);
    EXPECT_EQ(a.milliseconds, c.milliseconds);
    const platform::WallTime end = platform::Later(start, c.milliseconds);
    EXPECT_EQ(a.answeredAt.seconds, end.seconds);
    EXPECT_EQ(a.answeredAt.milliseconds, end.milliseconds);
    EXPECT_EQ(a.practice, PracticeKind::kTyping);
  }
}

// A mixed run reports its questions in the order asked; the question
// cancelled with ESC is not reported.
TEST_F(AnswerReport, ReportsTheQuestionsAskedButNotTheOneCancelled) {
  // With box 2 chosen, three questions remain: direction 1 for entries 1 and 3, direction 2 for
  // entry 2. The boxes at 5 keep the opposite directions out.
  AddPair("y\\x", 2, 5);
  AddPair("y\\x", 5, 2);
  AddPair("y\\x", 2, 5);
  ChooseBox("2");
  Answer("x");            // entry 1 or 3, direction 1
  Answer("y");            // entry 2, direction 2
  console.Key(key::Esc);  // the other of 1 and 3
  CloseResult();
  LearnVocabulary(AskedDirections::kBoth);

  ASSERT_EQ(recorder.answers.size(), 2u) << Screen();
  const std::int16_t first = recorder.answers[0].entry;
  ASSERT_TRUE(first == 1 || first == 3) << first;
  EXPECT_EQ(Entry(first).Box1, 3);
  // The other one of entries 1 and 3, for example 4 - 1 = 3. Its question was cancelled, so its
  // box has not moved.
  EXPECT_EQ(Entry(4 - first).Box1, 2);
  EXPECT_EQ(recorder.answers[0].direction, Direction::kFirst);
  EXPECT_EQ(recorder.answers[1].entry, 2);
  EXPECT_EQ(recorder.answers[1].direction, Direction::kSecond);
  for (const AnsweredQuestion& a : recorder.answers) {
    EXPECT_EQ(a.outcome, Judgement::kRight);
    EXPECT_EQ(a.boxAfter, 3);
    EXPECT_EQ(a.attempts, 1);
  }
}

// The way of practice and how a right answer came about reach the listener:
// a typo forgiven, "+" on the solution screen, a flashcard known.
TEST_F(AnswerReport, TellsThePracticeAndTheKindOfEachAnswer) {
  AddPair("window\\Fenster", 3, 3);
  // Only one meaning is asked for, so a single line ends the answer. This array counts languages
  // from 1 while the extras count from 0: [2] here and [1] below both mean language 2, the one
  // asked in direction 1.
  gLesson.CheckAllMeanings[2] = false;
  gLesson.extras.forgiveTypos[1] = true;
  ChooseBox("");
  Answer("Fenstr");
  console.Key(' ');  // after "Tippfehler! Richtig ist:"
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);

  // With typos still forgiven, "Fenstr" would count as right at once and the solution screen,
  // where "+" is offered, would never come.
  gLesson.extras.forgiveTypos[1] = false;
  gLesson.extras.showDifferences[1] = true;  // "+" overrules
  ChooseBox("");
  Answer("Fenstr");
  console.Key(' ');
  console.Type("N");
  console.Type("+");
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst);

  // All boxes again, because the pair has meanwhile climbed from box 3 to box 5. A right answer
  // there leaves it in 5.
  ChooseBox("");
  console.Key(' ');
  console.Type("J");
  CloseResult();
  LearnVocabulary(AskedDirections::kFirst, PracticeKind::kFlashcard);

  ASSERT_EQ(recorder.answers.size(), 3u);
  const struct {
    AnswerKind kind;
    PracticeKind practice;
    std::int16_t boxAfter;
  } expected[] = {{AnswerKind::kTypo, PracticeKind::kTyping, 4},
                  {AnswerKind::kOverruled, PracticeKind::kTyping, 5},
                  {AnswerKind::kPlain, PracticeKind::kFlashcard, 5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(recorder.answers[i].outcome, Judgement::kRight) << i;
    EXPECT_EQ(recorder.answers[i].kind, expected[i].kind) << i;
    EXPECT_EQ(recorder.answers[i].practice, expected[i].practice) << i;
    EXPECT_EQ(recorder.answers[i].boxAfter, expected[i].boxAfter) << i;
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Multiple choice needs four pairs; with fewer it says so and asks nothing.
TEST_F(AnswerReport, ChoiceOnFewerThanFourPairsDoesNotStart) {
  for (const char* pair : {"a\\A", "b\\B", "c\\C"}) AddPair(pair);
  // One key for the message. No box is queued, so a run that went on to ask for one would find the
  // script empty.
  console.Key(' ');
  LearnVocabulary(AskedDirections::kFirst, PracticeKind::kChoice);
  EXPECT_TRUE(ScreenHas("Lektion mindestens vier")) << Screen();
  EXPECT_TRUE(recorder.answers.empty());
  // No question was asked and no box moved, so there is no learn state to save.
  EXPECT_TRUE(gLesson.LearnStateSaved);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
