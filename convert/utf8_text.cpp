/*
 * Validates, decodes and splits UTF-8 text. FindInvalidUtf8 and DecodeUtf8 both step through it
 * with SequenceAt, so text the first accepts never reaches the second's fallback. The functions
 * for lines and blanks copy nothing: their views point into the caller's text, which must outlive
 * them.
 */
#include "convert/utf8_text.h"

#include "platform/translate.h"

namespace vo2 {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The well-formed sequence at text[i]: its length and code point; length 0
// when there is none.
struct Sequence {
  std::size_t length;
  char32_t codePoint;
};

Sequence SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {1, lead};
  std::size_t len;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) { len = 2; min = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { len = 3; min = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { len = 4; min = 0x10000; }
  else return {0, 0};
  // Must come before the loop, since byte() reads without a bounds check.
  if (i + len > text.size()) return {0, 0};
  // The shift leaves the lead byte's payload bits. For C3 A9 the mask is 0x1F, giving 3; then 3 <<
  // 6 | 0x29 is 0xE9.
  char32_t cp = lead & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  // min refuses overlong forms: C0 AF would give 0x2F, which is below 0x80.
  if (cp < min || cp > 0x10FFFF || surrogate) return {0, 0};
  return {len, cp};
}

}  // namespace

std::string_view WithoutBom(std::string_view text) {
  return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::optional<FormatError> FindInvalidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = SequenceAt(text, i).length;
    if (len == 0) return PositionAt(text, i, platform::Translate("not UTF-8 text"));
    i += len;
  }
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const Sequence s = SequenceAt(text, i);
    if (s.length == 0) {  // not reached for validated text: the byte stands for itself
      out += static_cast<unsigned char>(text[i]);
      ++i;
      continue;
    }
    out += s.codePoint;
    i += s.length;
  }
  return out;
}

FormatError PositionAt(std::string_view text, std::size_t offset, std::string message) {
  FormatError at{1, 1, std::move(message)};
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++at.line;
      at.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++at.column;
    }
  }
  return at;
}

// A final line break adds no empty line: "a\n\n" gives "a" and "". A carriage return is dropped
// only at the end of a line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Only the space counts as a blank here; tabs stay. A text of nothing but spaces becomes empty.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return TrimTrailingBlanks(text.substr(first));
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace vo2
