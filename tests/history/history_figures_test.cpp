/*
 * Checks the figures computed from recorded answers: counts per day, the run of learning days, the
 * most missed pairs and the boxes day by day. Each test fills a LessonHistory by hand and passes
 * it on, with the lesson's current pairs where the figure is about pairs and with Berlin days and
 * a written-out present where it is about time. Id 99 is in the history but in no lesson: it
 * counts in the day totals, not in the figures about pairs.
 */
#include "app/history/history_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/history/history_fixture.h"

namespace {

using history::LessonHistory;
using history::Outcome;
using history::PairState;
using history::Seconds;
using history_test::Answer;
using history_test::At;
using history_test::Berlin;
using history_test::DayOfDate;

TEST(HistoryFiguresTest, AnswersAreCountedOnTheirLocalDay) {
  LessonHistory h;
  h.Record(Answer(At("2026-06-09T23:59:59+02:00"), 1, 1, 2, 3));
  // One second after the first answer, yet on the next local day. In UTC both fall on 9 June, so
  // counting by UTC days would fail here.
  h.Record(Answer(At("2026-06-10T00:00:00+02:00"), 1, 2, 2, 1, Outcome::kWrong));
  h.Record(Answer(At("2026-06-10T09:00+02:00"), 2, 1, 2, 1, Outcome::kPartlyWrong));
  h.Record(Answer(At("2026-06-10T10:00+02:00"), 99, 1, 2, 3));  // a deleted pair still counts
  h.Record(Answer(At("2026-05-13T23:00+02:00"), 1, 1, 2, 3));   // just before the 28 days
  const auto f = history::ComputePageFigures({{1, {3, 1}}, {2, {1, 2}}}, h, Berlin(),
                                             At("2026-06-10T12:00+02:00"));
  ASSERT_EQ(f.lastDays.size(), 28u);
  EXPECT_EQ(f.lastDays.front().day, DayOfDate("2026-05-14"));
  EXPECT_EQ(f.lastDays.back().day, DayOfDate("2026-06-10"));
  // The 28 days include today, so index 27 is 10 June and index 26 is 9 June.
  EXPECT_EQ(f.lastDays[26].right, 1);
  EXPECT_EQ(f.lastDays[26].missed, 0);
  EXPECT_EQ(f.lastDays[27].right, 1);
  // Wrong and partly wrong both count as missed.
  EXPECT_EQ(f.lastDays[27].missed, 2);
  int total = 0;
  for (const auto& d : f.lastDays) total += d.right + d.missed;
  // Five answers were recorded; the one of 13 May lies a day before the first row.
  EXPECT_EQ(total, 4);
}

TEST(HistoryFiguresTest, DaysInARowEndTodayOrYesterday) {
  LessonHistory h;
  for (const char* t : {"2026-06-10T08:00+02:00", "2026-06-09T23:30+02:00", "2026-06-08T00:10+02:00",
                        "2026-06-06T12:00+02:00"})
    h.Record(Answer(At(t), 1, 1, 2, 2));
  const auto days = Berlin();
  EXPECT_EQ(history::DaysInARow(h, days, At("2026-06-10T20:00+02:00")), 3);
  EXPECT_EQ(history::DaysInARow(h, days, At("2026-06-11T20:00+02:00")), 3);  // today not over yet
  // At the first second of 12 June the last answer is two days back, so the run is broken.
  EXPECT_EQ(history::DaysInARow(h, days, At("2026-06-12T00:00+02:00")), 0);
  // Seen from 7 June, only the answer of 6 June counts; the later ones lie in the future.
  EXPECT_EQ(history::DaysInARow(h, days, At("2026-06-07T09:00+02:00")), 1);
}

TEST(HistoryFiguresTest, MostMissedAreTheLessonsPairsWithMostMisses) {
  LessonHistory h;
  const Seconds t = At("2026-06-10T08:00+02:00");
  auto miss = [&](history::PairId id, int times, int direction) {
    for (int i = 0; i < times; ++i) h.Record(Answer(t, id, direction, 2, 1, Outcome::kWrong));
  };
  miss(1, 1, 1);
  miss(2, 3, 1);
  miss(3, 2, 1);
  miss(3, 2, 2);  // both directions count
  miss(4, 3, 2);
  miss(5, 1, 1);
  miss(6, 1, 2);
  miss(99, 9, 1);                   // deleted: in no pair's figures
  h.Record(Answer(t, 7, 1, 2, 3));  // right only: not missed
  std::vector<PairState> pairs;
  // The ids run backwards so that position and id differ: id 7 is at position 0, id 1 at 6.
  for (int id : {7, 6, 5, 4, 3, 2, 1}) pairs.push_back({id, {2, 2}});
  const auto missed = history::MostMissed(pairs, h, 5);
  ASSERT_EQ(missed.size(), 5u);
  // Id 1 also has one miss, but comes last in lesson order and falls to the limit of five.
  const int positions[] = {4, 3, 5, 1, 2};  // ids 3 (4 misses), 4 and 2 (3 each, lesson order), 6, 5
  const int misses[] = {4, 3, 3, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(missed[i].position, positions[i]) << i;
    EXPECT_EQ(missed[i].misses, misses[i]) << i;
  }
  EXPECT_EQ(history::MostMissed({{7, {2, 2}}}, h, 5).size(), 0u);
}

TEST(HistoryFiguresTest, BoxesOverTimeAreRebuiltDayByDay) {
  LessonHistory h;
  h.Record(Answer(At("2026-06-08T10:00+02:00"), 1, 1, 2, 3));
  h.Record(Answer(At("2026-06-08T11:00+02:00"), 2, 1, 2, 3));
  h.Record(Answer(At("2026-06-09T10:00+02:00"), 2, 2, 2, 3));
  h.Record(Answer(At("2026-06-09T11:00+02:00"), 99, 1, 2, 5));  // deleted pair: not in the lesson's boxes
  h.Record(Answer(At("2026-06-10T10:00+02:00"), 1, 1, 3, 1, Outcome::kWrong));
  const auto rows = history::BoxesOverTime({{1, {1, 2}}, {2, {3, 3}}}, h, Berlin(),
                                           At("2026-06-11T12:00+02:00"));
  ASSERT_EQ(rows.size(), 4u);
  using Boxes = std::array<int, 5>;
  EXPECT_EQ(rows[0].day, DayOfDate("2026-06-08"));
  // The first index is the direction less one, the second the box less one: both pairs reached box
  // 3.
  EXPECT_EQ(rows[0].pairs[0], (Boxes{0, 0, 2, 0, 0}));
  EXPECT_EQ(rows[0].pairs[1], (Boxes{0, 0, 0, 0, 0}));
  EXPECT_EQ(rows[1].pairs[0], (Boxes{0, 0, 2, 0, 0}));
  EXPECT_EQ(rows[1].pairs[1], (Boxes{0, 0, 1, 0, 0}));
  // Pair 1 fell from box 3 to box 1, while pair 2 stays where its last answer left it.
  EXPECT_EQ(rows[2].pairs[0], (Boxes{1, 0, 1, 0, 0}));
  EXPECT_EQ(rows[3].day, DayOfDate("2026-06-11"));
  // Without answers on 11 June, the row repeats the day before.
  EXPECT_EQ(rows[3].pairs[0], (Boxes{1, 0, 1, 0, 0}));
  // Pair 5 has a box but no answers, so there is no first day to start from.
  EXPECT_TRUE(history::BoxesOverTime({{5, {2, 2}}}, h, Berlin(), At("2026-06-11T12:00+02:00")).empty());
}

}  // namespace
