// Local calendar days, the unit of review intervals: a pair answered on some
// day with an interval of n days is due from the start of the n-th day after,
// whatever the hour of the answer. The time zone comes in as a function giving
// the UTC offset in force at a moment (the platform's clock supplies the
// system's; tests give a rule of their own), so nothing here reads the
// environment.
#pragma once

#include <cstdint>
#include <functional>

#include "app/history/lesson_history.h"

namespace history {

using Day = std::int64_t;  // local days since 1970-01-01

class LocalDays {
 public:
  // Seconds east of UTC in force at a UTC moment.
  using OffsetAt = std::function<int(Seconds)>;
  explicit LocalDays(OffsetAt offsetAt) : offsetAt_(std::move(offsetAt)) {}
  static LocalDays Fixed(int offsetSeconds);

  Day DayOf(Seconds utc) const;
  // The first UTC second of the local day. Midnight exists on every day of the
  // zones in use (their changes are at night, not at midnight); where a change
  // falls at midnight this is the first second the day has.
  Seconds StartOf(Day day) const;

 private:
  OffsetAt offsetAt_;
};

}  // namespace history
