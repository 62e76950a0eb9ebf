#include "convert/anki_format.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

#include "convert/delimited_records.h"
#include "convert/utf8_text.h"
#include "platform/cp437.h"

namespace vo2 {

namespace {

constexpr std::string_view kBoxTag1 = "box1::";
constexpr std::string_view kBoxTag2 = "box2::";
constexpr std::string_view kHeaderKeys[] = {"separator:", "html:", "tags column:", "columns:", "guid column:",
                                            "notetype column:", "deck column:", "notetype:", "deck:", "tags:",
                                            "if matches:"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

std::optional<std::string_view> HeaderKeyOf(std::string_view line) {
  if (!line.starts_with('#')) return std::nullopt;
  for (std::string_view key : kHeaderKeys)
    if (StartsWithNoCase(line.substr(1), key)) return key;
  return std::nullopt;
}

struct Header {
  char separator = '\t';
  bool html = false;
  std::vector<std::string> columns;
  int tagsColumn = 0;  // 1-based; 0: none
  std::vector<int> otherColumns;  // note id, note type, deck
  std::size_t dataStart = 0;      // byte offset of the first record
  int dataLine = 1;
};

char SeparatorOf(std::string_view value) {
  static constexpr std::pair<std::string_view, char> kNames[] = {
      {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"space", ' '}, {"pipe", '|'}, {"colon", ':'}};
  for (const auto& [name, c] : kNames)
    if (strcasecmp(std::string(value).c_str(), std::string(name).c_str()) == 0) return c;
  return value.size() == 1 ? value[0] : '\t';
}

int NumberOf(std::string_view value) {
  int n = 0;
  std::from_chars(value.data(), value.data() + value.size(), n);
  return n;
}

Header ReadHeader(std::string_view text) {
  Header h;
  std::string columns;
  while (h.dataStart < text.size()) {
    std::string_view rest = text.substr(h.dataStart);
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto key = HeaderKeyOf(line);
    if (!key) break;
    const std::string_view value = line.substr(1 + key->size());
    if (*key == "separator:") h.separator = SeparatorOf(value);
    else if (*key == "html:") h.html = strcasecmp(std::string(value).c_str(), "true") == 0;
    else if (*key == "tags column:") h.tagsColumn = NumberOf(value);
    else if (*key == "columns:") columns = value;
    else if (key->ends_with(" column:")) h.otherColumns.push_back(NumberOf(value));
    h.dataStart = end == std::string_view::npos ? text.size() : h.dataStart + end + 1;
    ++h.dataLine;
  }
  // The column names are split by the separator, which may come after them.
  std::size_t from = 0;
  while (!columns.empty()) {
    const std::size_t at = columns.find(h.separator, from);
    h.columns.push_back(columns.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return h;
}

bool IsSpecialColumn(const Header& h, int column) {
  if (column == h.tagsColumn) return true;
  for (int c : h.otherColumns)
    if (c == column) return true;
  return false;
}

void TakeBoxTags(std::string_view tags, ExchangePair& pair) {
  while (!tags.empty()) {
    const std::size_t blank = tags.find(' ');
    const std::string_view tag = tags.substr(0, blank);
    if (StartsWithNoCase(tag, kBoxTag1)) pair.box1 = tag.substr(kBoxTag1.size());
    if (StartsWithNoCase(tag, kBoxTag2)) pair.box2 = tag.substr(kBoxTag2.size());
    if (blank == std::string_view::npos) break;
    tags.remove_prefix(blank + 1);
  }
}

// The character an entity stands for, or nothing for one we do not know.
std::optional<char32_t> EntityValue(std::string_view name) {
  static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U' '}};
  for (const auto& [n, c] : kNamed)
    if (name == n) return c;
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  std::string_view digits = name.substr(hex ? 2 : 1);
  unsigned value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (ec != std::errc() || end != digits.data() + digits.size() || value > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

}  // namespace

bool LooksLikeAnki(std::string_view text) { return HeaderKeyOf(text.substr(0, text.find('\n'))).has_value(); }

std::string PlainTextOfHtml(std::string_view html) {
  std::string out;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t close = html.find('>', i);
      if (close == std::string_view::npos) break;  // an unfinished tag ends the field
      const std::string_view tag = html.substr(i + 1, close - i - 1);
      if (StartsWithNoCase(tag, "br") && (tag.size() == 2 || tag[2] == ' ' || tag[2] == '/')) out += ' ';
      i = close + 1;
    } else if (html[i] == '&') {
      const std::size_t semicolon = html.find(';', i);
      const auto value = semicolon == std::string_view::npos ? std::nullopt
                                                             : EntityValue(html.substr(i + 1, semicolon - i - 1));
      if (value) {
        platform::AppendUtf8(out, *value);
        i = semicolon + 1;
      } else {
        out += html[i++];
      }
    } else {
      out += html[i++];
    }
  }
  return out;
}

ReadResult ReadAnki(std::string_view text) {
  ReadResult result;
  const Header h = ReadHeader(text);
  auto read = ReadRecords(text, h.separator, h.dataStart, h.dataLine);
  if (auto* error = std::get_if<FormatError>(&read)) {
    result.error = *error;
    return result;
  }
  std::vector<int> meaningColumns;
  const int known = static_cast<int>(h.columns.size());
  for (int c = 1; meaningColumns.size() < 2 && c <= std::max(known, 64); ++c)
    if (!IsSpecialColumn(h, c)) meaningColumns.push_back(c);
  const auto columnName = [&](int c) { return c <= known ? h.columns[static_cast<std::size_t>(c - 1)] : std::string(); };
  result.lesson.language1 = columnName(meaningColumns[0]);
  result.lesson.language2 = columnName(meaningColumns[1]);

  for (Record& r : std::get<std::vector<Record>>(read)) {
    const auto field = [&](int c) {
      const std::string& f = c <= static_cast<int>(r.fields.size()) ? r.fields[static_cast<std::size_t>(c - 1)]
                                                                    : std::string();
      return h.html ? PlainTextOfHtml(f) : f;
    };
    ExchangePair pair;
    pair.where = "line " + std::to_string(r.line);
    pair.meaning1 = field(meaningColumns[0]);
    pair.meaning2 = field(meaningColumns[1]);
    if (h.tagsColumn > 0 && h.tagsColumn <= static_cast<int>(r.fields.size()))
      TakeBoxTags(r.fields[static_cast<std::size_t>(h.tagsColumn - 1)], pair);
    result.lesson.pairs.push_back(std::move(pair));
  }
  return result;
}

std::string WriteAnki(const ExchangeLesson& lesson) {
  std::string out = "#separator:tab\n#html:false\n#columns:" + lesson.language1 + "\t" + lesson.language2 +
                    "\tTags\n#tags column:3\n";
  for (const ExchangePair& p : lesson.pairs)
    out += QuotedField(p.meaning1, '\t', "#") + "\t" + QuotedField(p.meaning2, '\t') + "\t" +
           std::string(kBoxTag1) + p.box1 + " " + std::string(kBoxTag2) + p.box2 + "\n";
  return out;
}

}  // namespace vo2
