#include "convert/csv_format.h"

#include <cstddef>
#include <strings.h>

#include "convert/delimited_records.h"

namespace vo2 {

namespace {

constexpr char kComma = ',';
constexpr char kSemicolon = ';';

bool IsHeader(const Record& r) {
  return r.fields.size() == kMostColumns && strcasecmp(r.fields[2].c_str(), "box1") == 0 &&
         strcasecmp(r.fields[3].c_str(), "box2") == 0;
}

std::string Row(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  return QuotedField(a, kComma) + "," + QuotedField(b, kComma) + "," + QuotedField(c, kComma) + "," +
         QuotedField(d, kComma) + "\r\n";
}

// A semicolon when the first record holds semicolons and no comma, else a
// comma: what a file too short or too odd to tell by its records most likely
// uses.
char FirstRecordSeparator(std::string_view text) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    commas += c == kComma ? 1 : 0;
    semicolons += c == kSemicolon ? 1 : 0;
  }
  return semicolons > 0 && commas == 0 ? kSemicolon : kComma;
}

// How the records split by a separator fit the columns of a pair: each into
// 2 to 4 fields, and each into as many as the first.
struct Fit {
  bool fits = false;
  bool even = false;
};

using Records = std::variant<std::vector<Record>, FormatError>;

Fit FitOf(const Records& read) {
  const auto* records = std::get_if<std::vector<Record>>(&read);
  if (!records || records->empty()) return {};
  Fit fit{true, true};
  for (const Record& r : *records) {
    fit.fits = fit.fits && r.fields.size() >= 2 && r.fields.size() <= kMostColumns;
    fit.even = fit.even && r.fields.size() == records->front().fields.size();
  }
  return fit;
}

// CsvSeparator's choice, from how the records split by each fit.
char SeparatorOfFits(const Fit& comma, const Fit& semicolon, std::string_view text) {
  if (comma.fits != semicolon.fits) return comma.fits ? kComma : kSemicolon;
  if (comma.fits && comma.even != semicolon.even) return comma.even ? kComma : kSemicolon;
  return FirstRecordSeparator(text);
}

// The records split by the separator given, else by the one CsvSeparator
// chooses: the split it chose by is the one kept, not made again.
Records RecordsOf(std::string_view text, char separator) {
  if (separator) return ReadRecords(text, separator);
  Records byComma = ReadRecords(text, kComma);
  Records bySemicolon = ReadRecords(text, kSemicolon);
  return SeparatorOfFits(FitOf(byComma), FitOf(bySemicolon), text) == kComma ? std::move(byComma)
                                                                             : std::move(bySemicolon);
}

}  // namespace

char CsvSeparator(std::string_view text) {
  return SeparatorOfFits(FitOf(ReadRecords(text, kComma)), FitOf(ReadRecords(text, kSemicolon)), text);
}

ReadResult ReadCsv(std::string_view text, char separator, bool header) {
  ReadResult result;
  Records read = RecordsOf(text, separator);
  if (auto* error = std::get_if<FormatError>(&read)) {
    result.error = *error;
    return result;
  }
  std::vector<Record>& records = std::get<std::vector<Record>>(read);
  std::size_t first = 0;
  if (!records.empty() && (header || IsHeader(records[0]))) {
    result.lesson.language1 = records[0].fields[0];
    if (records[0].fields.size() > 1) result.lesson.language2 = records[0].fields[1];
    first = 1;
  }
  for (std::size_t i = first; i < records.size(); ++i) {
    result.lesson.pairs.push_back(PairFromColumns(std::move(records[i].fields), LineWhere(records[i].line)));
  }
  return result;
}

std::string WriteCsv(const ExchangeLesson& lesson) {
  std::string out = Row(lesson.language1, lesson.language2, "box1", "box2");
  for (const ExchangePair& p : lesson.pairs) out += Row(p.meaning1, p.meaning2, p.box1, p.box2);
  return out;
}

}  // namespace vo2
