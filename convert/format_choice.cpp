/*
 * Picks an exchange format by name, extension or content, and passes reading and writing on to
 * that format's functions. The table kNames serves the lookups in both directions, and its order
 * is the order of FormatNames. ReadExchange takes off the byte order mark and refuses invalid
 * UTF-8 before a format's reader is called, so ReadCsv's precondition holds.
 */
#include "convert/format_choice.h"

#include <strings.h>

#include <array>
#include <utility>

#include "convert/anki_format.h"
#include "convert/csv_format.h"
#include "convert/tsv_format.h"
#include "convert/utf8_text.h"

namespace vo2 {

namespace {

constexpr std::array<std::pair<std::string_view, Format>, 4> kNames = {
    {{"tsv", Format::kTsv}, {"csv", Format::kCsv}, {"anki", Format::kAnki}, {"kvtml", Format::kKvtml}}};

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // The length test must come first, or the pointer would lie before the start of a short path.
  return text.size() >= suffix.size() &&
         strncasecmp(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size()) == 0;
}

}  // namespace

std::optional<Format> FormatNamed(std::string_view name) {
  for (const auto& [n, f] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

std::string_view NameOf(Format format) {
  for (const auto& [n, f] : kNames)
    if (f == format) return n;
  return {};
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const auto& [n, f] : kNames) names.emplace_back(n);
  return names;
}

std::optional<Format> FormatOfExtension(std::string_view path, bool forWriting) {
  if (EndsWithNoCase(path, ".tsv") || EndsWithNoCase(path, ".tab")) return Format::kTsv;
  if (EndsWithNoCase(path, ".csv")) return Format::kCsv;
  if (EndsWithNoCase(path, ".kvtml")) return Format::kKvtml;
  if (forWriting && EndsWithNoCase(path, ".txt")) return Format::kAnki;
  return std::nullopt;
}

Format FormatOfContent(std::string_view bytes) {
  const std::string_view text = WithoutBom(bytes);
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start != std::string_view::npos && text[start] == '<') return Format::kKvtml;
  if (LooksLikeAnki(text)) return Format::kAnki;
  // Only the first line is weighed: "Haus;house" gives CSV, but "Haus, Heim", a tab and "house"
  // gives tab-separated, as a tab outweighs commas. A line starting with # is not taken for CSV
  // either.
  const std::string_view first = text.substr(0, text.find('\n'));
  if (first.find_first_of(",;") != std::string_view::npos && first.find('\t') == std::string_view::npos &&
      !first.starts_with("#"))
    return Format::kCsv;
  return Format::kTsv;
}

ReadResult ReadExchange(Format format, std::string_view bytes, const ReadOptions& options) {
  const std::string_view text = WithoutBom(bytes);
  if (auto bad = FindInvalidUtf8(text)) {
    ReadResult r;
    r.error = *bad;
    return r;
  }
  switch (format) {
    case Format::kCsv: return ReadCsv(text, options.separator, options.header);
    case Format::kAnki: return ReadAnki(text);
    case Format::kKvtml: return ReadKvtml(text, options.columns);
    // Leaves the switch for the return below it, so that the function ends in a return on every
    // path.
    case Format::kTsv: break;
  }
  return ReadTsv(text, options.header);
}

std::string WriteExchange(Format format, const ExchangeLesson& lesson) {
  switch (format) {
    case Format::kCsv: return WriteCsv(lesson);
    case Format::kAnki: return WriteAnki(lesson);
    case Format::kKvtml: return WriteKvtml(lesson);
    case Format::kTsv: break;
  }
  return WriteTsv(lesson);
}

}  // namespace vo2
