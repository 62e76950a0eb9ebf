// A lesson as the exchange formats see it: texts in UTF-8, exactly as they
// stand in the file, boxes as written. The formats only read and write this;
// whether a lesson can hold it is decided in one place (lesson_rules.h).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vo2 {

// How often a direction of a pair was asked, how often missed, and when last
// (ISO 8601, as written), as KVTML keeps it beside a grade.
struct ExchangePractice {
  int count = 0;
  int errors = 0;
  std::string date;  // empty: never
};

struct ExchangePair {
  std::string meaning1;
  std::string meaning2;
  std::string box1;  // as written; empty: not given, the pair starts in box 2
  std::string box2;
  std::string where;                  // "line 12", "entry id 7": for messages
  std::vector<std::string> problems;  // what the reader already found wrong
  std::array<ExchangePractice, 2> practice;  // [direction - 1]; KVTML only
};

// The lesson information, each text without its padding.
struct ExchangeInfo {
  std::string autor;
  std::string erstellt_am;  // dd.mm.yy, as the trainer keeps it
  std::string kurztext;     // "Verwendung"
  std::string cr;
  std::array<std::string, 3> text;  // the three remark lines
};

// The six answer options in the order of the vocabulary file: case of
// language 1 and 2, all meanings of 1 and 2, fully back of 1 and 2.
using ExchangeOptions = std::array<bool, 6>;

// The options from six characters 0 or 1 in that order; nothing when the
// text is anything else.
std::optional<ExchangeOptions> OptionsFromBits(std::string_view bits);
// The options as six characters 0 or 1.
std::string BitsOf(const ExchangeOptions& options);

struct ExchangeLesson {
  std::string language1;  // empty: the file names none
  std::string language2;
  std::optional<ExchangeOptions> options;
  std::optional<ExchangeInfo> info;
  std::vector<ExchangePair> pairs;
};

// A file that cannot be read at all: where it breaks (1-based) and why.
struct FormatError {
  int line = 0;
  int column = 0;
  std::string message;
};

struct ReadResult {
  ExchangeLesson lesson;
  std::optional<FormatError> error;
};

// A pair's where for the line it starts on: "line 12".
std::string LineWhere(int line);

// The columns of a pair's row: meaning 1, meaning 2, box 1, box 2.
constexpr std::size_t kMostColumns = 4;

// A pair from the columns of a row, the later ones optional; more than
// kMostColumns columns is a problem of the pair.
ExchangePair PairFromColumns(std::vector<std::string> columns, std::string where);

}  // namespace vo2
