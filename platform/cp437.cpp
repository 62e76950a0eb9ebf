/*
 * Converts between CP437 bytes and Unicode at run time, both ways from the one glyph table in the
 * header. Output copies UTF-8 strings prepared per byte, while input decodes one code point at a
 * time and searches the table for it.
 */
#include "platform/cp437.h"

namespace platform {

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    // U+00FC becomes 0xC3 0xBC: the upper bits go into the lead byte, the low six into the
    // continuation byte.
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

namespace {

constexpr std::array<char32_t, 256> MakeTable() {
  std::array<char32_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = detail::kGlyphs[i];
  return t;
}

struct GlyphTable {
  std::array<std::string, 256> utf8;
  GlyphTable() {
    for (int i = 0; i < 256; ++i) AppendUtf8(utf8[i], detail::kGlyphs[i]);
  }
};

const GlyphTable& Glyphs() {
  static const GlyphTable table;  // built once, read-only afterwards
  return table;
}

}  // namespace

const std::array<char32_t, 256> kCp437ToUnicode = MakeTable();

// The view points into the static table, so it does not dangle when the caller keeps it.
std::string_view GlyphUtf8(std::uint8_t code) { return Glyphs().utf8[code]; }

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (unsigned char c : cp437) out += GlyphUtf8(c);
  return out;
}

int Cp437Code(char32_t codePoint) {
  if (codePoint < 0x20 || codePoint == 0x7F) return -1;  // control characters are keys, not text
  return detail::CodeOf(codePoint);
}

// Needs i < s.size(), as the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  char32_t u;
  std::size_t len;
  if (c < 0x80) {
    u = c;
    len = 1;
  } else if ((c & 0xE0) == 0xC0) {
    u = c & 0x1F;
    len = 2;
  } else if ((c & 0xF0) == 0xE0) {
    u = c & 0x0F;
    len = 3;
  } else {
    u = c & 0x07;
    len = 4;
  }
  // The loop stops at the end of s, but i still advances by the full length and may pass s.size();
  // callers must therefore test with <, not !=.
  for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
    u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return u;
}

std::string Utf8ToCp437(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    // Uses CodeOf rather than Cp437Code so that control characters such as ESC and CR keep their
    // own byte.
    int code = detail::CodeOf(NextCodePoint(s, i));
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace platform
