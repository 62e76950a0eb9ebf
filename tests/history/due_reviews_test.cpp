/*
 * Checks which word pairs are due for review, now and on the coming days, from their boxes and the
 * recorded answers. Each test records answers in a LessonHistory, gives the pairs their present
 * boxes and asks DueNow, ForecastDue or NextDue for a fixed moment in Berlin time. Intervals count
 * calendar days, not hours, so a pair falls due at local midnight. A pair without an answer in a
 * direction is new there, and a daily limit decides how many of those are let in.
 */
#include "app/history/due_reviews.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/history/history_fixture.h"
#include "tests/support/case_name.h"

namespace {

using history::LessonHistory;
using history::PairState;
using history::Seconds;
using history_test::Answer;
using history_test::At;
using history_test::Berlin;

struct DueCase {
  const char* what;
  int box;
  const char* lastAnswer;  // nullptr: never answered in direction 1
  const char* now;
  bool due;
};
// GoogleTest finds this by the argument's type and prints the case by its words instead of its raw
// bytes.
void PrintTo(const DueCase& c, std::ostream* os) { *os << c.what; }

class DueCaseTest : public ::testing::TestWithParam<DueCase> {};

// One pair in direction 1, default intervals (box 2: 1 day, 3: 3, 4: 9, 5: 27).
TEST_P(DueCaseTest, IsDueAsItsBoxAndLastAnswerSay) {
  const DueCase& c = GetParam();
  LessonHistory h;
  if (c.lastAnswer != nullptr) h.Record(Answer(At(c.lastAnswer), 1, 1, c.box, c.box));
  // The box of direction 1 comes first and is the one tested; direction 2 just gets a valid box.
  const std::vector<PairState> pairs{{1, {c.box, 2}}};
  const auto due = history::DueNow(pairs, h, Berlin(), At(c.now), 1);
  EXPECT_EQ(!due.empty(), c.due);
  // The forecast's first day must agree with DueNow, so both are checked against the same
  // expectation.
  EXPECT_EQ(history::ForecastDue(pairs, h, Berlin(), At(c.now)).Today(1), c.due ? 1 : 0);
}

// The pairs of cases sit on both sides of each limit: box 3 answered on 8 June is not due late on
// the 10th, but answered on the 7th at 23:00 it is due at 00:00 on the 10th, after little more
// than two days. The day summer time ends has 25 hours, so 24 hours after 00:30 it is still the
// same date and a box 2 pair is not due yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, DueCaseTest,
    ::testing::Values(
        DueCase{"box 1 answered a minute ago", 1, "2026-06-10T12:00+02:00", "2026-06-10T12:01+02:00", true},
        DueCase{"never answered", 4, nullptr, "2026-06-10T12:00+02:00", true},
        DueCase{"box 2 late yesterday, just after midnight", 2, "2026-06-09T23:59+02:00",
                "2026-06-10T00:00+02:00", true},
        DueCase{"box 2 early today, late today", 2, "2026-06-10T00:01+02:00", "2026-06-10T23:59:59+02:00",
                false},
        DueCase{"box 3 after two days", 3, "2026-06-08T08:00+02:00", "2026-06-10T23:00+02:00", false},
        DueCase{"box 3 after three days", 3, "2026-06-07T23:00+02:00", "2026-06-10T00:00+02:00", true},
        DueCase{"box 4 after eight days", 4, "2026-06-02T10:00+02:00", "2026-06-10T23:59+02:00", false},
        DueCase{"box 4 after nine days", 4, "2026-06-01T10:00+02:00", "2026-06-10T00:00+02:00", true},
        DueCase{"box 5 after 26 days", 5, "2026-05-15T10:00+02:00", "2026-06-10T10:00+02:00", false},
        DueCase{"box 5 after 27 days", 5, "2026-05-14T10:00+02:00", "2026-06-10T10:00+02:00", true},
        DueCase{"box 2 across the night summer time begins", 2, "2026-03-28T23:30+01:00",
                "2026-03-29T00:10+01:00", true},
        DueCase{"box 2, 24 hours later on the day summer time ends", 2, "2026-10-25T00:30+02:00",
                "2026-10-25T23:30+01:00", false},
        DueCase{"box 2 answered later than now (clock set back)", 2, "2026-06-11T10:00+02:00",
                "2026-06-10T10:00+02:00", false}),
    testing_support::CaseName());

// Each direction has its own last answer: answered one way, new the other way.
TEST(DueReviewsTest, DirectionsAreCountedApart) {
  LessonHistory h;
  const auto now = At("2026-06-10T12:00+02:00");
  h.Record(Answer(now - 60, 1, 1, 2, 3));
  const std::vector<PairState> pairs{{1, {3, 2}}};
  EXPECT_TRUE(history::DueNow(pairs, h, Berlin(), now, 1).empty());
  // The result holds positions in pairs, counted from 0, and not ids: the pair with id 1 is
  // reported as 0.
  EXPECT_EQ(history::DueNow(pairs, h, Berlin(), now, 2), std::vector<int>{0});
}

TEST(DueReviewsTest, ChangedIntervalsApply) {
  LessonHistory h;
  history::Settings s;
  // The first number belongs to box 2, since box 1 is due at once. Two days instead of one:
  // answered on the 9th, the pair is not due on the 10th but from 00:00 on the 11th.
  s.intervalDays = {2, 4, 8, 16};
  h.SetSettings(s);
  h.Record(Answer(At("2026-06-09T12:00+02:00"), 1, 1, 1, 2));
  const std::vector<PairState> pairs{{1, {2, 2}}};
  EXPECT_TRUE(history::DueNow(pairs, h, Berlin(), At("2026-06-10T12:00+02:00"), 1).empty());
  EXPECT_EQ(history::DueNow(pairs, h, Berlin(), At("2026-06-11T00:00+02:00"), 1).size(), 1u);
}

// 30 pairs: 5 first answered today (now in box 3), 25 never answered; the limit
// is 20 new pairs a day per direction.
class NewPairsTest : public ::testing::Test {
 protected:
  NewPairsTest() {
    // Ids run from 1 and positions from 0, so the five answered pairs have ids 1 to 5 and
    // positions 0 to 4.
    for (int i = 0; i < 30; ++i) pairs.push_back({i + 1, {i < 5 ? 3 : 2, 2}});
    for (int i = 0; i < 5; ++i) h.Record(Answer(At("2026-06-10T08:00+02:00") + i, i + 1, 1, 2, 3));
  }
  std::vector<PairState> pairs;
  LessonHistory h;
  const Seconds now = At("2026-06-10T20:00+02:00");
};

TEST_F(NewPairsTest, NewPairsFirstAnsweredTodayCountAgainstTheDailyLimit) {
  // The five introduced today leave 20 - 5 = 15 places, taken by positions 5 to 19. In direction 2
  // nothing was answered, so all 20 places are free.
  std::vector<int> expected;
  for (int i = 5; i < 20; ++i) expected.push_back(i);  // the first 15 new ones, in the lesson's order
  EXPECT_EQ(history::DueNow(pairs, h, Berlin(), now, 1), expected);
  EXPECT_EQ(history::DueNow(pairs, h, Berlin(), now, 2).size(), 20u);
}

TEST_F(NewPairsTest, TheForecastLetsTheRestInOnTheFollowingDays) {
  const auto f = history::ForecastDue(pairs, h, Berlin(), now);
  // Direction 1 has 25 new pairs: 15 today and the other 10 tomorrow; the five in box 3 follow on
  // day 3. Direction 2 has 30 new ones, 20 and then 10.
  const std::array<int, history::kForecastDays> one{15, 10, 0, 5, 0, 0, 0, 0, 0};  // box 3 after three days
  const std::array<int, history::kForecastDays> two{20, 10, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(f.perDay[0], one);
  EXPECT_EQ(f.perDay[1], two);
  // Without a direction both are added up: 15 + 20 today, 10 + 10 tomorrow.
  EXPECT_EQ(f.Today(), 35);
  EXPECT_EQ(f.OnDay(1), 20);
}

TEST_F(NewPairsTest, PairsIntroducedYesterdayDoNotCountToday) {
  // The clocks do not change in June, so 86400 seconds later is the same time on the next day. The
  // five in box 3 are not due until the 13th, which leaves 20 of the 25 new pairs.
  const auto tomorrow = now + 86400;
  EXPECT_EQ(history::DueNow(pairs, h, Berlin(), tomorrow, 1).size(), 20u);
}

TEST(DueReviewsTest, TheForecastPlacesEachReviewOnItsDay) {
  LessonHistory h;
  const auto now = At("2026-06-10T12:00+02:00");
  h.Record(Answer(At("2026-06-10T09:00+02:00"), 1, 1, 1, 2));  // box 2: tomorrow
  h.Record(Answer(At("2026-06-09T09:00+02:00"), 2, 1, 2, 3));  // box 3: in two days
  h.Record(Answer(At("2026-06-10T09:00+02:00"), 3, 1, 3, 4));  // box 4: in nine days, past the forecast
  h.Record(Answer(At("2026-04-01T09:00+02:00"), 4, 1, 4, 5));  // box 5: overdue
  h.Record(Answer(At("2026-06-10T09:00+02:00"), 5, 1, 2, 1));  // box 1: now
  std::vector<PairState> pairs;
  // The 0 is filled in below with the box that each pair's recorded answer led to.
  for (int i = 1; i <= 5; ++i) pairs.push_back({i, {0, 2}});
  pairs[0].box[0] = 2;
  pairs[1].box[0] = 3;
  pairs[2].box[0] = 4;
  pairs[3].box[0] = 5;
  pairs[4].box[0] = 1;
  for (auto& p : pairs) h.Record(Answer(now - 1, p.id, 2, 2, 2));  // direction 2: all tomorrow
  const auto f = history::ForecastDue(pairs, h, Berlin(), now);
  // Today has the overdue pair and the one in box 1. The pair in box 4 appears nowhere, because
  // day 9 lies past the last element, day 8.
  const std::array<int, history::kForecastDays> one{2, 1, 1, 0, 0, 0, 0, 0, 0};
  const std::array<int, history::kForecastDays> two{0, 5, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(f.perDay[0], one);
  EXPECT_EQ(f.perDay[1], two);
}

TEST(DueReviewsTest, NextDueIsNowOrTheStartOfTheFirstDayWithAPair) {
  const auto now = At("2026-06-10T12:00+02:00");
  const auto days = Berlin();
  LessonHistory h;
  h.Record(Answer(now - 60, 1, 1, 2, 3));
  h.Record(Answer(now - 60, 1, 2, 2, 4));
  h.Record(Answer(now - 60, 2, 1, 3, 4));
  h.Record(Answer(now - 60, 2, 2, 3, 4));
  std::vector<PairState> pairs{{1, {3, 4}}, {2, {4, 4}}};
  // The earliest date over both directions counts: pair 1 in box 3 comes back after three days,
  // while the rest are in box 4 and wait nine.
  EXPECT_EQ(history::NextDue(pairs, h, days, now), At("2026-06-13T00:00+02:00"));  // box 3: three days
  pairs.push_back({3, {2, 2}});  // new, and new pairs may still enter today
  EXPECT_EQ(history::NextDue(pairs, h, days, now), now);
  history::Settings s;
  s.newPairsPerDay = 1;
  h.SetSettings(s);
  h.Record(Answer(now - 30, 4, 1, 2, 3));  // today's one new pair in direction 1
  h.Record(Answer(now - 30, 4, 2, 2, 3));
  pairs.push_back({4, {3, 3}});
  // With the limit of 1 used up in both directions, the unanswered pair 3 has to wait for the next
  // day's place, which opens at midnight.
  EXPECT_EQ(history::NextDue(pairs, h, days, now), At("2026-06-11T00:00+02:00"));
  // A limit of 0 lets no new pair in on any day, so pair 3 no longer counts and the answered pairs
  // in box 3 decide again.
  s.newPairsPerDay = 0;
  h.SetSettings(s);
  EXPECT_EQ(history::NextDue(pairs, h, days, now), At("2026-06-13T00:00+02:00"));
  // Without pairs there is no next date at all, which is told apart from "now".
  EXPECT_EQ(history::NextDue({}, h, days, now), std::nullopt);
}

}  // namespace
