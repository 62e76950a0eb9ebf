#include "convert/tsv_format.h"

#include <cstddef>
#include <vector>

#include "convert/utf8_text.h"

namespace vo2 {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

ExchangeInfo& InfoOf(ExchangeLesson& lesson) {
  if (!lesson.info) lesson.info = ExchangeInfo{};
  return *lesson.info;
}

// Takes a "#key:value" line; false when the key is none of ours or the value
// has more tab-separated parts than the key takes. A pair is written with its
// four columns, so a pair whose first meaning starts as a key does always
// have more.
bool TakeHeaderLine(std::string_view line, ExchangeLesson& lesson) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view key = line.substr(1, colon - 1);
  const std::string_view value = line.substr(colon + 1);
  const std::vector<std::string_view> parts = SplitTabs(value);
  const std::size_t most = key == "languages" ? 2 : key == "remarks" ? 3 : 1;
  if (parts.size() > most) return false;
  if (key == "languages") {
    lesson.language1 = parts[0];
    if (parts.size() > 1) lesson.language2 = parts[1];
  } else if (key == "options") {
    const std::optional<ExchangeOptions> options = OptionsFromBits(value);
    if (!options) return false;
    lesson.options = options;
  } else if (key == "author") {
    InfoOf(lesson).autor = value;
  } else if (key == "created") {
    InfoOf(lesson).erstellt_am = value;
  } else if (key == "purpose") {
    InfoOf(lesson).kurztext = value;
  } else if (key == "cr") {
    InfoOf(lesson).cr = value;
  } else if (key == "remarks") {
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) InfoOf(lesson).text[i] = parts[i];
  } else {
    return false;
  }
  return true;
}

}  // namespace

ReadResult ReadTsv(std::string_view text, bool header) {
  ReadResult result;
  ExchangeLesson& lesson = result.lesson;
  bool inHeader = true;
  int number = 0;
  for (std::string_view line : SplitLines(text)) {
    ++number;
    if (inHeader && line.starts_with('#')) {
      // A line of ours, or a comment; a "#" line with a tab and no key of ours
      // is a pair whose first meaning starts with "#".
      if (TakeHeaderLine(line, lesson) || line.find('\t') == std::string_view::npos) continue;
    }
    inHeader = false;
    if (TrimBlanks(line).empty()) continue;
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (header) {  // a spreadsheet's row of column names
      lesson.language1 = fields[0];
      if (fields.size() > 1) lesson.language2 = fields[1];
      header = false;
      continue;
    }
    lesson.pairs.push_back(PairFromColumns({fields.begin(), fields.end()}, LineWhere(number)));
  }
  return result;
}

std::string WriteTsv(const ExchangeLesson& lesson) {
  std::string out = "#languages:" + lesson.language1 + "\t" + lesson.language2 + "\n";
  if (lesson.options) out += "#options:" + BitsOf(*lesson.options) + "\n";
  if (lesson.info) {
    const ExchangeInfo& info = *lesson.info;
    out += "#author:" + info.autor + "\n";
    out += "#created:" + info.erstellt_am + "\n";
    out += "#purpose:" + info.kurztext + "\n";
    out += "#cr:" + info.cr + "\n";
    out += "#remarks:" + info.text[0] + "\t" + info.text[1] + "\t" + info.text[2] + "\n";
  }
  for (const ExchangePair& p : lesson.pairs)
    out += p.meaning1 + "\t" + p.meaning2 + "\t" + p.box1 + "\t" + p.box2 + "\n";
  return out;
}

std::string WritePlainTsv(const ExchangeLesson& lesson) {
  std::string out;
  for (const ExchangePair& p : lesson.pairs) out += p.meaning1 + "\t" + p.meaning2 + "\n";
  return out;
}

}  // namespace vo2
