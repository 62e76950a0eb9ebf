#include "app/history/local_days.h"

namespace history {

namespace {
constexpr Seconds kDay = 86400;

Day FloorDiv(Seconds a, Seconds b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }
}  // namespace

LocalDays LocalDays::Fixed(int offsetSeconds) {
  return LocalDays([offsetSeconds](Seconds) { return offsetSeconds; });
}

Day LocalDays::DayOf(Seconds utc) const { return FloorDiv(utc + offsetAt_(utc), kDay); }

Seconds LocalDays::StartOf(Day day) const {
  const Seconds localMidnight = day * kDay;
  // The offset at the guess is the one in force at midnight unless a change
  // lies between; a second step settles that.
  Seconds t = localMidnight - offsetAt_(localMidnight);
  t = localMidnight - offsetAt_(t);
  // A change at midnight itself skips it: the day starts where it begins.
  while (DayOf(t) < day) ++t;
  while (DayOf(t - 1) >= day) --t;
  return t;
}

}  // namespace history
