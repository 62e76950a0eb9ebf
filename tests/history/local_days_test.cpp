/*
 * Checks how moments in seconds map to local calendar days and back to the second a day starts,
 * for Berlin with both clock changes, for a fixed offset of zero and for a zone given as a
 * function of time. Expected moments are written with their own offset, so each names one instant
 * even where the local hour occurs twice.
 */
#include "app/history/local_days.h"

#include <gtest/gtest.h>

#include "tests/history/history_fixture.h"

namespace {

using history::Seconds;
using history_test::At;
using history_test::Berlin;
using history_test::DayOfDate;

struct DayCase {
  const char* moment;  // with its offset
  const char* localDate;
};

// Around midnight and both changes of summer time.
TEST(LocalDaysTest, AMomentBelongsToItsLocalCalendarDay) {
  const DayCase cases[] = {
      {"2026-06-10T23:59:59+02:00", "2026-06-10"}, {"2026-06-11T00:00:00+02:00", "2026-06-11"},
      {"2026-03-29T00:30+01:00", "2026-03-29"},    {"2026-03-29T01:59:59+01:00", "2026-03-29"},
      {"2026-03-29T03:00+02:00", "2026-03-29"},    {"2026-03-29T23:59:59+02:00", "2026-03-29"},
      {"2026-10-25T02:30+02:00", "2026-10-25"},    {"2026-10-25T02:30+01:00", "2026-10-25"},
      {"2026-10-25T23:59:59+01:00", "2026-10-25"}, {"1969-12-31T23:59:59+01:00", "1969-12-31"},
  };
  const history::LocalDays days = Berlin();
  for (const DayCase& c : cases) EXPECT_EQ(days.DayOf(At(c.moment)), DayOfDate(c.localDate)) << c.moment;
}

TEST(LocalDaysTest, DaysStartAtLocalMidnightAndChangeLengthWithSummerTime) {
  const history::LocalDays days = Berlin();
  EXPECT_EQ(days.StartOf(DayOfDate("2026-03-29")), At("2026-03-29T00:00+01:00"));
  EXPECT_EQ(days.StartOf(DayOfDate("2026-03-30")), At("2026-03-30T00:00+02:00"));
  // Midnight of the 29th is 23:00 UTC and the next one, at +02:00, is 22:00 UTC, so the day has 23
  // hours.
  EXPECT_EQ(days.StartOf(DayOfDate("2026-03-30")) - days.StartOf(DayOfDate("2026-03-29")), 23 * 3600);
  EXPECT_EQ(days.StartOf(DayOfDate("2026-10-26")) - days.StartOf(DayOfDate("2026-10-25")), 25 * 3600);
  const history::LocalDays utc = history::LocalDays::Fixed(0);
  // Days before 1970 count down: day -1 covers seconds -86400 to -1, so rounding towards zero
  // would wrongly give day 0.
  EXPECT_EQ(utc.StartOf(-1), -86400);
  EXPECT_EQ(utc.DayOf(-1), -1);
}

// A zone that moves its clocks at midnight: the day begins at its first second.
TEST(LocalDaysTest, ADayWhoseMidnightIsSkippedStartsAtItsFirstSecond) {
  const Seconds change = At("2026-09-06T00:00-03:00");  // clocks go from 00:00 to 01:00
  // At the change itself the offset is already -2 hours, so that second reads 01:00 and no second
  // reads 00:00.
  const history::LocalDays days([=](Seconds t) { return t < change ? -3 * 3600 : -2 * 3600; });
  EXPECT_EQ(days.StartOf(DayOfDate("2026-09-06")), change);
  EXPECT_EQ(days.DayOf(change - 1), DayOfDate("2026-09-05"));
}

}  // namespace
