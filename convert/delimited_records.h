// Records of fields split by one separator character, with the quoting of
// RFC 4180: a field in double quotes may hold the separator, line breaks and
// doubled quotes. CSV files and Anki's text files are read and written this way.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "convert/exchange_lesson.h"

namespace vo2 {

struct Record {
  int line = 0;  // where the record starts
  std::vector<std::string> fields;
};

// Every record of the text from byte offset from on; lines that are empty are
// no records, and nor are lines that start with the comment character when
// one is given. A quote that is never closed, or text after a closing quote,
// is a format error at its place.
std::variant<std::vector<Record>, FormatError> ReadRecords(std::string_view text, char separator,
                                                           std::size_t from = 0, int firstLine = 1,
                                                           char comment = 0);

// The field as it must be written: in quotes when it holds the separator, a
// quote, a line break, or starts with a character in quoteFirst.
std::string QuotedField(std::string_view field, char separator, std::string_view quoteFirst = {});

}  // namespace vo2
