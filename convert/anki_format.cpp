#include "convert/anki_format.h"

#include <gumbo.h>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

#include "convert/delimited_records.h"
#include "convert/utf8_text.h"

namespace vo2 {

namespace {

constexpr std::string_view kBoxTag1 = "box1::";
constexpr std::string_view kBoxTag2 = "box2::";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// The language names, in a header line Anki passes over (it reads only the
// keys it knows).
constexpr std::string_view kLanguagesKey = "vo2 languages:";
constexpr std::string_view kHeaderKeys[] = {
    "separator:",   "html:",     "tags column:", "columns:", "guid column:", "notetype column:",
    "deck column:", "notetype:", "deck:",        "tags:",    "if matches:",  kLanguagesKey};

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
  std::string languages;  // ours: the two names, split by a tab
  int tagsColumn = 0;  // 1-based; 0: none
  std::vector<int> otherColumns;  // note id, note type, deck
  std::size_t dataStart = 0;      // byte offset of the first record
  int dataLine = 1;
};

// A header value without what a spreadsheet puts after it: the separators of
// the empty cells of its row, and blanks.
std::string_view WithoutEmptyCells(std::string_view value) {
  const std::size_t last = value.find_last_not_of(",;|\t ");
  return last == std::string_view::npos ? value.substr(0, 1) : value.substr(0, last + 1);
}

char SeparatorOf(std::string_view value) {
  static constexpr std::pair<std::string_view, char> kNames[] = {
      {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"space", ' '}, {"pipe", '|'}, {"colon", ':'}};
  if (value.size() == 1) return value[0];
  value = WithoutEmptyCells(value);
  for (const auto& [name, c] : kNames)
    if (strcasecmp(std::string(value).c_str(), std::string(name).c_str()) == 0) return c;
  return value.size() == 1 ? value[0] : '\t';
}

int NumberOf(std::string_view value) {
  value = WithoutEmptyCells(value);
  int n = 0;
  std::from_chars(value.data(), value.data() + value.size(), n);
  return n;
}

// The header as Anki reads it: an old "tags:" first line, then every line
// that starts with "#", of which those with a key Anki knows say something.
Header ReadHeader(std::string_view text) {
  Header h;
  std::string columns;
  while (h.dataStart < text.size()) {
    std::string_view rest = text.substr(h.dataStart);
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool oldTags = h.dataStart == 0 && line.starts_with("tags:");
    if (!oldTags && !line.starts_with('#')) break;
    const auto key = HeaderKeyOf(line);
    const std::string_view value = key ? line.substr(1 + key->size()) : std::string_view{};
    if (!key) {
      // a comment, or the old first line
    } else if (*key == "separator:") {
      h.separator = SeparatorOf(value);
    } else if (*key == "html:") {
      h.html = strcasecmp(std::string(WithoutEmptyCells(value)).c_str(), "true") == 0;
    } else if (*key == "tags column:") {
      h.tagsColumn = NumberOf(value);
    } else if (*key == "columns:") {
      columns = WithoutEmptyCells(value);
    } else if (*key == kLanguagesKey) {
      h.languages = value;
    } else if (key->ends_with(" column:")) {
      h.otherColumns.push_back(NumberOf(value));
    }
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

void AppendText(const GumboNode& node, std::string& out);

void AppendChildren(const GumboVector& children, std::string& out) {
  for (unsigned i = 0; i < children.length; ++i)
    AppendText(*static_cast<const GumboNode*>(children.data[i]), out);
}

// The text of a node: a line break, and the start of a block that Anki's
// editor makes for a new line, as a blank.
void AppendText(const GumboNode& node, std::string& out) {
  switch (node.type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE: out += node.v.text.text; break;
    case GUMBO_NODE_DOCUMENT: AppendChildren(node.v.document.children, out); break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
      const GumboTag tag = node.v.element.tag;
      const bool block = tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_P || tag == GUMBO_TAG_LI;
      if (tag == GUMBO_TAG_BR || (block && !out.empty() && !out.ends_with(' '))) out += ' ';
      AppendChildren(node.v.element.children, out);
      break;
    }
    case GUMBO_NODE_COMMENT: break;
  }
}

}  // namespace

bool LooksLikeAnki(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  // Anki's old first line of tags for every note; a pair would hold a tab.
  if (first.starts_with("tags:") && first.find('\t') == std::string_view::npos) return true;
  return HeaderKeyOf(first).has_value();
}

std::string PlainTextOfHtml(std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = GUMBO_TAG_DIV;  // a field is the content of an element, not a page
  GumboOutput* parsed = gumbo_parse_with_options(&options, html.data(), html.size());
  std::string text;
  AppendText(*parsed->root, text);
  gumbo_destroy_output(&options, parsed);
  // A no-break space in a field lays it out; in a lesson it is a blank.
  for (std::size_t at = text.find(kNoBreakSpace); at != std::string::npos; at = text.find(kNoBreakSpace, at))
    text.replace(at, kNoBreakSpace.size(), " ");
  return text;
}

ReadResult ReadAnki(std::string_view text) {
  ReadResult result;
  const Header h = ReadHeader(text);
  auto read = ReadRecords(text, h.separator, h.dataStart, h.dataLine, '#');
  if (auto* error = std::get_if<FormatError>(&read)) {
    result.error = *error;
    return result;
  }
  std::vector<int> meaningColumns;
  const int known = static_cast<int>(h.columns.size());
  for (int c = 1; meaningColumns.size() < 2 && c <= std::max(known, 64); ++c)
    if (!IsSpecialColumn(h, c)) meaningColumns.push_back(c);
  const auto columnName = [&](int c) {
    return c <= known ? h.columns[static_cast<std::size_t>(c - 1)] : std::string();
  };
  result.lesson.language1 = columnName(meaningColumns[0]);
  result.lesson.language2 = columnName(meaningColumns[1]);
  if (!h.languages.empty()) {
    const std::size_t tab = h.languages.find('\t');
    result.lesson.language1 = h.languages.substr(0, tab);
    result.lesson.language2 = tab == std::string::npos ? "" : h.languages.substr(tab + 1);
  }

  for (Record& r : std::get<std::vector<Record>>(read)) {
    const auto field = [&](int c) {
      const std::string& f = c <= static_cast<int>(r.fields.size()) ? r.fields[static_cast<std::size_t>(c - 1)]
                                                                    : std::string();
      return h.html ? PlainTextOfHtml(f) : f;
    };
    ExchangePair pair;
    pair.where = LineWhere(r.line);
    pair.meaning1 = field(meaningColumns[0]);
    pair.meaning2 = field(meaningColumns[1]);
    if (h.tagsColumn > 0 && h.tagsColumn <= static_cast<int>(r.fields.size()))
      TakeBoxTags(r.fields[static_cast<std::size_t>(h.tagsColumn - 1)], pair);
    result.lesson.pairs.push_back(std::move(pair));
  }
  return result;
}

std::string WriteAnki(const ExchangeLesson& lesson) {
  // No "#columns:": Anki maps named columns to the note type's fields by
  // name, so columns named after the languages would fill no Back field.
  std::string out = "#separator:tab\n#html:false\n#tags column:3\n#" + std::string(kLanguagesKey) +
                    lesson.language1 + "\t" + lesson.language2 + "\n";
  for (const ExchangePair& p : lesson.pairs)
    out += QuotedField(p.meaning1, '\t', "#") + "\t" + QuotedField(p.meaning2, '\t') + "\t" +
           std::string(kBoxTag1) + p.box1 + " " + std::string(kBoxTag2) + p.box2 + "\n";
  return out;
}

}  // namespace vo2
