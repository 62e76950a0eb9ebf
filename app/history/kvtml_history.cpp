/*
 * Turns a direction's summary into practice figures and a date text, and a date text back into UTC
 * seconds and a single event. Dates pass through a day number: IsoDateTime splits the seconds into
 * day and time of day, ParseIsoDateTime checks the fields and puts them together again. The two
 * calendar functions underneath are inverses of each other and count years from March.
 */
#include "app/history/kvtml_history.h"

#include <charconv>
#include <cstdio>

namespace history {

namespace {

constexpr Seconds kDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count to the year before, so the leap day comes last in its year and
  // moves no other month.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 2 / 5 = 0, 1 April 155 / 5 = 31.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so a negative day is first moved down to reach the era below
  // it: day -1 gives era -1, not 0.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

bool DaysInMonthOk(std::int64_t y, int m, int d) {
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m != 2 || d <= 28 || leap;
}

// Reads exactly width digits at text[at].
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& value) {
  if (at + width > text.size()) return false;
  for (std::size_t i = at; i < at + width; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + width, value);
  return true;
}

}  // namespace

PracticeFigures PracticeOf(const LessonHistory& history, PairId pair, int direction) {
  const DirectionSummary& s = history.Summary(pair, direction);
  return {s.answers, s.misses, s.lastAnswer};
}

std::string IsoDateTime(Seconds utc) {
  std::int64_t days = utc / kDay;
  Seconds rest = utc % kDay;
  // Before 1970 the remainder can be negative: -1 becomes day -1 with 86399 seconds,
  // 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  std::int64_t y = 0;
  int m = 0;
  int d = 0;
  CivilFromDays(days, y, m, d);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(y), m, d,
                static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return text;
}

std::optional<Seconds> ParseIsoDateTime(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Digits(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
      text[7] != '-' || !Digits(text, 8, 2, d) || !DaysInMonthOk(y, mo, d))
    return std::nullopt;
  std::size_t at = 10;
  if (at < text.size()) {
    if ((text[at] != 'T' && text[at] != ' ') || !Digits(text, at + 1, 2, h) || text.size() < at + 6 ||
        text[at + 3] != ':' || !Digits(text, at + 4, 2, mi))
      return std::nullopt;
    at += 6;
    if (at < text.size() && text[at] == ':') {
      if (!Digits(text, at + 1, 2, s)) return std::nullopt;
      at += 3;
    }
    // Second 60 is let through, as in a leap second, and lands on the first second of the next
    // minute.
    if (h > 23 || mi > 59 || s > 60) return std::nullopt;
  }
  int offset = 0;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int oh = 0, om = 0;
    if (!Digits(text, at + 1, 2, oh) || text.size() < at + 6 || text[at + 3] != ':' ||
        !Digits(text, at + 4, 2, om))
      return std::nullopt;
    // Local time east of UTC is ahead, so the offset is subtracted below: 05:37+02:00 gives 7200
    // and thus 03:37 UTC.
    offset = (oh * 3600 + om * 60) * (text[at] == '-' ? -1 : 1);
    at += 6;
  }
  // Leftover text refuses the whole date, fractions of a second included.
  if (at != text.size()) return std::nullopt;
  return DaysFromCivil(y, mo, d) * kDay + h * 3600 + mi * 60 + s - offset;
}

// Once recorded, this adds one answer and no miss to the direction's summary; the file's count and
// errors are not passed in.
AnswerEvent ImportedEvent(PairId pair, int direction, int box, Seconds date) {
  AnswerEvent e;
  e.time = date;
  e.pair = pair;
  e.direction = direction;
  e.boxBefore = box;
  e.boxAfter = box;
  e.outcome = Outcome::kRight;
  e.practice = Practice::kTyping;
  e.attempts = 1;
  e.milliseconds = 0;
  return e;
}

}  // namespace history
