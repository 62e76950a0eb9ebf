/*
 * Reads the wall clock and converts between UTC times, local dates and hundredths of a local day.
 * Now() goes through one replaceable clock function shared by the whole process. The other
 * functions work on their arguments, but the calendar ones also depend on the process's time zone.
 */
#include "platform/clock.h"

#include <ctime>

#include <utility>

namespace platform {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

// The function-local static is built on first use, so a clock can be set even during static
// initialisation.
std::function<WallTime()>& ClockInUse() {
  static std::function<WallTime()> clock;
  return clock;
}

WallTime SystemNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return {now.tv_sec, static_cast<int>(now.tv_nsec / 1000000)};
}

std::tm LocalParts(WallTime time) {
  const std::time_t seconds = static_cast<std::time_t>(time.seconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

std::int64_t TotalMilliseconds(WallTime time) {
  return time.seconds * kMillisecondsPerSecond + time.milliseconds;
}

}  // namespace

std::int64_t MillisecondsBetween(WallTime from, WallTime to) {
  return TotalMilliseconds(to) - TotalMilliseconds(from);
}

WallTime Later(WallTime time, std::int64_t milliseconds) {
  // Division truncates towards zero, so a negative total needs a borrow to keep milliseconds in
  // 0..999: a total of -1 gives 0 and -1, then -1 s and 999 ms.
  const std::int64_t total = TotalMilliseconds(time) + milliseconds;
  std::int64_t seconds = total / kMillisecondsPerSecond;
  std::int64_t rest = total % kMillisecondsPerSecond;
  if (rest < 0) {
    rest += kMillisecondsPerSecond;
    --seconds;
  }
  return {seconds, static_cast<int>(rest)};
}

WallTime Now() {
  const std::function<WallTime()>& clock = ClockInUse();
  return clock ? clock() : SystemNow();
}

void SetClock(std::function<WallTime()> clock) { ClockInUse() = std::move(clock); }

int UtcOffsetAt(std::int64_t utcSeconds) {
  return static_cast<int>(LocalParts(WallTime{utcSeconds, 0}).tm_gmtoff);
}

Date LocalDate(WallTime time) {
  const std::tm local = LocalParts(time);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint32_t HundredthsOfDay(WallTime time) {
  const std::tm local = LocalParts(time);
  // 00:02:03.450 gives 123 * 100 + 45 = 12345; single milliseconds are dropped.
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
                                    time.milliseconds / 10);
}

WallTime LocalTime(Date date, std::uint32_t hundredths) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  // mktime normalises the oversized seconds: 12345 hundredths become 123 s, that is 00:02:03, plus
  // 450 ms.
  local.tm_sec = static_cast<int>(hundredths / 100);
  // A negative flag makes mktime work out whether summer time applies.
  local.tm_isdst = -1;
  const std::time_t seconds = mktime(&local);
  return {static_cast<std::int64_t>(seconds), static_cast<int>(hundredths % 100) * 10};
}

}  // namespace platform
