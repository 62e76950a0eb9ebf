// Learning the due pairs: only they are asked, the answers go into the
// history, and a lesson with nothing due says when the next pair is.
#include "app/learning/due_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/files/vocabulary_file.h"
#include "app/learning/history_recorder.h"
#include "app/lesson_history/current_history.h"
#include "tests/learning/learning_fixture.h"

namespace {

// The moment at which the clock stands still in these tests; the other times are given relative to
// it.
constexpr history::Seconds kMonday = 1'781'085'600;  // 2026-06-10 10:00 UTC

// Sends each answer through a HistoryRecorder into the current history, with the clock fixed and
// the time zone set to UTC, so that due dates and their texts come out the same on every machine.
class DueRunTest : public LearningTest {
 protected:
  HistoryRecorder recorder;
  // Stays empty if TZ was not set, so that TearDown can tell a missing variable from an empty one.
  std::optional<std::string> oldZone;
  void SetUp() override {
    LearningTest::SetUp();
    SetAnswerListener(&recorder);
    console.now = {kMonday, 0};
    // The dates in the messages are local ones.
    if (const char* tz = std::getenv("TZ")) oldZone = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  // Puts the zone of the process back for later tests. The C library takes over a changed TZ with
  // tzset, so that call has to follow the change. The listener is removed while the recorder it
  // points to still exists.
  void TearDown() override {
    if (oldZone)
      ::setenv("TZ", oldZone->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
    SetAnswerListener(nullptr);
    LearningTest::TearDown();
  }
};

TEST_F(DueRunTest, OnlyTheDuePairsAreAskedAndRecordedAndTheFileStaysTheSame) {
  // All three pairs have the meaning "x", so the two answers typed below fit in whatever order the
  // due pairs are asked.
  AddPair("one\\x", 1, 2);    // box 1: due
  AddPair("two\\x", 4, 2);    // answered a day ago in box 4: not due
  AddPair("three\\x", 2, 2);  // never answered: due as a new pair
  // Events refer to a pair by its id, so the ids must be given before anything is recorded.
  GivePairIds();
  // The direction is left at its default, which has to count as direction 1: otherwise entry 2
  // would be new there and three questions would be due instead of two.
  history::AnswerEvent earlier;
  earlier.time = kMonday - 86400;
  earlier.pair = gLesson.VocTable[2].pairId;
  earlier.boxBefore = 3;
  earlier.boxAfter = 4;
  CurrentHistory().Record(earlier);
  CurrentHistory().Record({.time = kMonday - 86400,
                           .pair = gLesson.VocTable[1].pairId,
                           .boxBefore = 2,
                           .boxAfter = 1,
                           .outcome = history::Outcome::kWrong});
  EXPECT_EQ(DueQuestions(AskedDirections::kFirst, kMonday).size(), 2u);

  console.Type("1");  // direction 1
  Answer("x");
  Answer("x");
  CloseResult();
  LearnDueVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(ScreenHas("von 2 gestellten Fragen")) << Screen();
  EXPECT_EQ(Entry(1).Box1, 2);
  // The pair that was not due keeps its box, while entry 1 rises from 1 to 2 and entry 3 from 2 to
  // 3.
  EXPECT_EQ(Entry(2).Box1, 4);
  EXPECT_EQ(Entry(3).Box1, 3);
  // Two events recorded above and one for each of the two answers.
  ASSERT_EQ(CurrentHistory().events().size(), 4u);
  const history::AnswerEvent& last = CurrentHistory().events().back();
  EXPECT_EQ(last.time, kMonday);
  EXPECT_EQ(last.direction, 1);
  EXPECT_EQ(last.outcome, history::Outcome::kRight);

  // The file written is the one a lesson of these boxes gives without history.
  const std::string written = EncodedLesson();
  // Copied now because ResetLesson drops the entries they are read from.
  const std::int16_t boxes[3][2] = {
      {Entry(1).Box1, Entry(1).Box2}, {Entry(2).Box1, Entry(2).Box2}, {Entry(3).Box1, Entry(3).Box2}};
  // The same texts and boxes are entered again, this time without ids or recorded answers. If
  // either went into the encoded lesson, the two results would differ.
  ResetLesson();
  AddPair("one\\x", boxes[0][0], boxes[0][1]);
  AddPair("two\\x", boxes[1][0], boxes[1][1]);
  AddPair("three\\x", boxes[2][0], boxes[2][1]);
  EXPECT_EQ(EncodedLesson(), written);
}

TEST_F(DueRunTest, NothingDueSaysWhenTheNextPairIs) {
  AddPair("one\\x", 3, 3);
  GivePairIds();
  // Both directions need an answer: one never answered would count as new and be due at once. An
  // answer on 10 June that led to box 3 makes the pair due on 13 June.
  for (int direction : {1, 2})
    CurrentHistory().Record({.time = kMonday - 3600,
                             .pair = gLesson.VocTable[1].pairId,
                             .direction = direction,
                             .boxBefore = 2,
                             .boxAfter = 3});
  console.Key(' ');
  LearnDueVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);  // no direction asked
  EXPECT_TRUE(ScreenHas("Fällige Vokabeln lernen:")) << Screen();
  EXPECT_TRUE(ScreenHas("Zur Zeit ist keine Vokabel")) << Screen();
  EXPECT_TRUE(ScreenHas("Die nächste ist am 13.06.2026")) << Screen();

  const history::LocalDays utc = history::LocalDays::Fixed(0);
  // 10:00 plus 3 hours 25 minutes is 13:25 on the same day, so the text gives the time instead of
  // a date.
  EXPECT_EQ(
      NothingDueText(kMonday + 3 * 3600 + 25 * 60, kMonday, utc),
      "Zur Zeit ist keine Vokabel\\fällig.\\Die nächste ist heute um\\13:25 Uhr fällig.\\Bitte Taste drücken.\\"_cp);
  // Without a next due time the sentence about the next pair is left out.
  EXPECT_EQ(NothingDueText(std::nullopt, kMonday, utc),
            "Zur Zeit ist keine Vokabel\\fällig.\\Bitte Taste drücken.\\"_cp);
  // A next time that is not later than now means that something is due already, just not in the
  // direction chosen, and the text says so.
  EXPECT_EQ(NothingDueText(kMonday, kMonday, utc),
            "In der gewählten Richtung ist\\zur Zeit keine Vokabel fällig.\\Bitte Taste drücken.\\"_cp);
}

// Due in direction 2 only: the direction menu comes, and direction 1 asks
// nothing, says so and leaves the boxes and the history as they were.
TEST_F(DueRunTest, DueOnlyInTheOtherDirectionAsksNothing) {
  // Direction 2 has no event, so it is due as new; direction 1 was answered an hour ago and is
  // not.
  AddPair("one\\x", 3, 2);
  GivePairIds();
  CurrentHistory().Record({.time = kMonday - 3600,
                           .pair = gLesson.VocTable[1].pairId,
                           .direction = 1,
                           .boxBefore = 2,
                           .boxAfter = 3});
  // Makes sure of the starting point, so that the empty run below is due to the direction chosen
  // and not to an empty list.
  ASSERT_EQ(DueQuestions(AskedDirections::kFirst, kMonday).size(), 0u);
  ASSERT_EQ(DueQuestions(AskedDirections::kSecond, kMonday).size(), 1u);

  console.Type("1");  // direction 1
  console.Key(' ');
  LearnDueVocabulary();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(ScreenHas("In der gewählten Richtung ist")) << Screen();
  EXPECT_FALSE(ScreenHas("gestellten Fragen")) << Screen();
  EXPECT_EQ(Entry(1).Box1, 3);
  EXPECT_EQ(Entry(1).Box2, 2);
  EXPECT_EQ(CurrentHistory().events().size(), 1u);
}

TEST_F(DueRunTest, AnAnswerBecomesOneEventOfItsPair) {
  AnsweredQuestion a;
  a.entry = 1;
  a.direction = Direction::kSecond;
  a.boxBefore = 3;
  a.boxAfter = 1;
  a.attempts = 2;
  // The event keeps whole seconds, so the 250 ms are dropped and its time is kMonday exactly.
  a.answeredAt = {kMonday, 250};
  a.milliseconds = 4321;
  for (auto [judgement, outcome] : {std::pair{Judgement::kRight, history::Outcome::kRight},
                                    std::pair{Judgement::kPartlyWrong, history::Outcome::kPartlyWrong},
                                    std::pair{Judgement::kWrong, history::Outcome::kWrong}}) {
    a.outcome = judgement;
    // The pair id comes from the second argument, not from the entry number 1. Only the outcome
    // changes from round to round; the other fields must be carried over unchanged.
    EXPECT_EQ(EventOfAnswer(a, 77), (history::AnswerEvent{.time = kMonday,
                                                          .pair = 77,
                                                          .direction = 2,
                                                          .boxBefore = 3,
                                                          .boxAfter = 1,
                                                          .outcome = outcome,
                                                          .attempts = 2,
                                                          .milliseconds = 4321}));
  }
}

}  // namespace
