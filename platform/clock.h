// The wall clock. Everything that asks for the time asks here (or the
// console, which asks here on a real terminal), so that a test can set one
// clock and see the date, the seed and the durations follow it.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// Seconds since the epoch (UTC) and the milliseconds within that second.
struct WallTime {
  std::int64_t seconds = 0;
  int milliseconds = 0;
};

// Milliseconds from one time to a later one (negative if it is earlier).
std::int64_t MillisecondsBetween(WallTime from, WallTime to);
WallTime Later(WallTime time, std::int64_t milliseconds);

// The system's real-time clock (so faketime moves it too), or the clock a
// test set.
WallTime Now();
// Replaces the clock of Now(); an empty function gives back the system's.
void SetClock(std::function<WallTime()> clock);

// The local calendar date of a time (TZ as the process has it).
Date LocalDate(WallTime time);
// Seconds east of UTC in force at a moment (TZ as the process has it), for
// counting local calendar days.
int UtcOffsetAt(std::int64_t utcSeconds);
// Hundredths of a second since local midnight, as the PC clock counted them.
std::uint32_t HundredthsOfDay(WallTime time);
// The time that is the given hundredths after local midnight of the date.
WallTime LocalTime(Date date, std::uint32_t hundredths);

}  // namespace platform
