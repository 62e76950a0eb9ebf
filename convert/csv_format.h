// Comma-separated values (RFC 4180): meaning 1, meaning 2, box 1, box 2, the
// boxes optional. The header row names the languages in the first two columns
// and "box1", "box2" in the other two; a file whose first row does not end so
// has no header row, every row is a pair. Fields are split by commas, or by
// semicolons, as spreadsheets write CSV in German and many other locales.
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// The separator of the file: a semicolon when its first record holds
// semicolons and no comma, else a comma.
char CsvSeparator(std::string_view text);

// Precondition: the text is UTF-8 without a byte order mark.
ReadResult ReadCsv(std::string_view text);
std::string WriteCsv(const ExchangeLesson& lesson);

}  // namespace vo2
