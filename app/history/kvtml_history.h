// The history as KDE's KVTML files carry it: per translation a practice count,
// an error count and the date of the last practice (ISO 8601), and the way back
// from those to the history, one event per pair and direction at that date.
// Dates are written in UTC without a zone suffix; on reading, a suffix "Z" or
// an offset "+hh:mm" is honoured, and a plain date counts as its midnight UTC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/history/lesson_history.h"

namespace history {

struct PracticeFigures {
  int count = 0;
  int errors = 0;
  Seconds last = 0;  // valid when count > 0
};

PracticeFigures PracticeOf(const LessonHistory& history, PairId pair, int direction);

// "2026-12-25T05:37:22".
std::string IsoDateTime(Seconds utc);
std::optional<Seconds> ParseIsoDateTime(std::string_view text);

// The one event that stands for a KVTML translation's history: answered right
// at that date, leaving the pair in its box.
AnswerEvent ImportedEvent(PairId pair, int direction, int box, Seconds date);

}  // namespace history
