#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"

namespace {

using platform::Date;
using platform::WallTime;

// The local time built from a date and the hundredths of its day reads back
// as that date and those hundredths, whatever TZ the test runs in.
TEST(Clock, LocalTimeReadsBackAsItsDateAndTimeOfDay) {
  struct Case {
    Date date;
    std::uint32_t hundredths;
  };
  const Case cases[] = {
      {{2026, 12, 22}, 12345}, {{2024, 2, 29}, 0},       {{1999, 12, 31}, 8639999},
      {{2000, 1, 1}, 4242},    {{2031, 7, 15}, 4320050},
  };
  for (const Case& c : cases) {
    const WallTime t = platform::LocalTime(c.date, c.hundredths);
    const Date d = platform::LocalDate(t);
    EXPECT_EQ(d.year, c.date.year);
    EXPECT_EQ(d.month, c.date.month);
    EXPECT_EQ(d.day, c.date.day);
    EXPECT_EQ(platform::HundredthsOfDay(t), c.hundredths) << c.date.year << "-" << c.date.month;
    // UTC plus the offset in force is the local time of day.
    const std::int64_t localSeconds = t.seconds + platform::UtcOffsetAt(t.seconds);
    EXPECT_EQ((localSeconds % 86400 + 86400) % 86400, c.hundredths / 100)
        << c.date.year << "-" << c.date.month;
  }
}

TEST(Clock, MillisecondsCarryOverSecondsBothWays) {
  const WallTime up = platform::Later({10, 900}, 250);
  EXPECT_EQ(up.seconds, 11);
  EXPECT_EQ(up.milliseconds, 150);
  const WallTime down = platform::Later({10, 100}, -250);
  EXPECT_EQ(down.seconds, 9);
  EXPECT_EQ(down.milliseconds, 850);
  EXPECT_EQ(platform::MillisecondsBetween({9, 850}, {11, 150}), 1300);
  EXPECT_EQ(platform::MillisecondsBetween({11, 150}, {9, 850}), -1300);
}

TEST(Clock, ATestClockReplacesTheSystemClockUntilReset) {
  platform::SetClock([] { return WallTime{631152000, 7}; });  // 1990
  EXPECT_EQ(platform::Now().seconds, 631152000);
  EXPECT_EQ(platform::Now().milliseconds, 7);
  platform::SetClock({});
  EXPECT_GT(platform::Now().seconds, 1700000000);  // the system's, after 2023
}

// The headless console's date and seed come from its clock, and a clock step
// in the key script is taken when the program reads the key after it.
TEST(HeadlessClock, DateAndSeedFollowTheClockAndScriptSteps) {
  platform::HeadlessConsole console;
  EXPECT_EQ(console.Today().year, 2026);
  EXPECT_EQ(console.TimeOfDaySeed(), 12345u);

  console.SetDate({2001, 3, 5});
  console.SetTimeOfDay(8639990);  // 23:59:59.90
  EXPECT_EQ(console.Today().day, 5);
  EXPECT_EQ(console.TimeOfDaySeed(), 8639990u);

  console.Type("a");
  console.Advance(150);
  console.Type("b");
  EXPECT_EQ(console.KeysLeft(), 2u);
  EXPECT_EQ(console.ReadChar(), 'a');
  EXPECT_EQ(console.Today().day, 5);
  EXPECT_EQ(console.ReadChar(), 'b');
  EXPECT_EQ(console.Today().day, 6);  // past midnight
  EXPECT_EQ(console.TimeOfDaySeed(), 5u);

  console.Advance(1000);
  EXPECT_FALSE(console.CharWaiting());
  EXPECT_EQ(console.TimeOfDaySeed(), 105u);
  EXPECT_THROW(console.ReadChar(), platform::ScriptExhausted);
}

}  // namespace
