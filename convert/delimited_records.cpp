/*
 * Splits text into records in one pass over its bytes, and quotes single fields for writing.
 * ReadRecords gathers characters in field, moves finished fields into record and finished records
 * into records, while a line counter runs alongside. A fault in the quoting ends the reading with
 * an error, and the records read so far are dropped. QuotedField is the writing side: it puts on
 * the quotes and doubled quotes that the reader takes off.
 */
#include "convert/delimited_records.h"

#include "convert/utf8_text.h"
#include "platform/translate.h"

namespace vo2 {

using platform::Translate;

std::variant<std::vector<Record>, FormatError> ReadRecords(std::string_view text, char separator,
                                                           std::size_t from, int firstLine, char comment) {
  std::vector<Record> records;
  Record record;
  std::string field;
  int line = firstLine;
  bool atRecordStart = true;
  const auto endRecord = [&] {
    const bool blankLine = record.fields.empty() && field.empty();
    record.fields.push_back(std::move(field));
    field.clear();
    if (!blankLine) records.push_back(std::move(record));
    record = Record{};
    atRecordStart = true;
  };

  std::size_t i = from;
  while (i < text.size()) {
    if (atRecordStart && comment && text[i] == comment) {
      const std::size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? text.size() : end + 1;
      ++line;
      continue;
    }
    if (atRecordStart) {
      // Set before the fields are read, since a line break inside quotes raises line further down.
      record.line = line;
      atRecordStart = false;
    }
    const char c = text[i];
    // A quote opens a quoted field only while the field is empty; in 5"x it is plain text.
    if (c == '"' && field.empty()) {
      const std::size_t open = i++;
      for (;;) {
        if (i >= text.size())
          return PositionAt(text, open, Translate("the quote opened here is never closed"));
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (text[i] == '\n') ++line;
        field += text[i++];
      }
      // The end is looked at but not consumed, because the main loop must still handle the
      // separator or line break.
      const bool fieldEnds = i >= text.size() || text[i] == separator || text[i] == '\n' ||
                             (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
      if (!fieldEnds) return PositionAt(text, i, Translate("text after the closing quote of a field"));
      continue;
    }
    if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      endRecord();
      i += c == '\r' ? 2 : 1;
      ++line;
    } else {
      field += c;
      ++i;
    }
  }
  // Closes a last line that has no line break; after a final line break no record is open and none
  // is added.
  if (!atRecordStart) endRecord();
  return records;
}

std::string QuotedField(std::string_view field, char separator, std::string_view quoteFirst) {
  const bool needsQuotes = field.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos ||
                           (!field.empty() && quoteFirst.find(field.front()) != std::string_view::npos);
  if (!needsQuotes) return std::string(field);
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace vo2
