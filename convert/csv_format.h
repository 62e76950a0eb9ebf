// Comma-separated values (RFC 4180): meaning 1, meaning 2, box 1, box 2, the
// boxes optional. The header row names the languages in the first two columns
// and "box1", "box2" in the other two; a file whose first row does not end so
// has no header row, every row is a pair, unless the reader is told the file
// has one. Fields are split by commas, or by semicolons, as spreadsheets write
// CSV in German and many other locales.
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// The separator of the file, comma or semicolon: the one that splits every
// record into 2 to 4 fields, the same number in each if only one does so;
// when both or neither do, a semicolon if the first record holds semicolons
// and no comma, else a comma.
char CsvSeparator(std::string_view text);

// Precondition: the text is UTF-8 without a byte order mark. separator 0:
// CsvSeparator's; header: the first row is the two language names.
ReadResult ReadCsv(std::string_view text, char separator = 0, bool header = false);
std::string WriteCsv(const ExchangeLesson& lesson);

}  // namespace vo2
