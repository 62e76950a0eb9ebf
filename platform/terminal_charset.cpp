#include "platform/terminal_charset.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>

#include "platform/cp437.h"

namespace platform {
namespace {

// The nearest ASCII character of every CP437 code outside printable ASCII,
// for what a code set has no form of and the line-drawing set cannot draw.
constexpr std::string_view kAsciiLow = " oo*+**o#o#mfdd*><|!PS-|^v><L-^v";  // 0x00-0x1F
constexpr char kAsciiHouse = '^';                                          // 0x7F
constexpr std::string_view kAsciiHigh =                                    // 0x80-0xFF
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?" "?!<>"  // split: no trigraph
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "asGpSsutFOOd8fen"
    "=+><||/~o..vn2# ";
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

// The VT100 line-drawing characters that draw a CP437 glyph, the best first:
// the single and double lines alike, as curses draws its boxes, the shades as
// the checkerboard, the blocks as the solid block where the terminal has one
// (xterm has not) and else as the checkerboard.
struct LineGlyph {
  std::uint8_t code;
  std::string_view vt100;
};
constexpr LineGlyph kLineGlyphs[] = {
    {0xB0, "a"}, {0xB1, "a"}, {0xB2, "a"}, {0xB3, "x"}, {0xB4, "u"}, {0xB5, "u"}, {0xB6, "u"}, {0xB7, "k"},
    {0xB8, "k"}, {0xB9, "u"}, {0xBA, "x"}, {0xBB, "k"}, {0xBC, "j"}, {0xBD, "j"}, {0xBE, "j"}, {0xBF, "k"},
    {0xC0, "m"}, {0xC1, "v"}, {0xC2, "w"}, {0xC3, "t"}, {0xC4, "q"}, {0xC5, "n"}, {0xC6, "t"}, {0xC7, "t"},
    {0xC8, "m"}, {0xC9, "l"}, {0xCA, "v"}, {0xCB, "w"}, {0xCC, "t"}, {0xCD, "q"}, {0xCE, "n"}, {0xCF, "v"},
    {0xD0, "v"}, {0xD1, "w"}, {0xD2, "w"}, {0xD3, "m"}, {0xD4, "m"}, {0xD5, "l"}, {0xD6, "l"}, {0xD7, "n"},
    {0xD8, "n"}, {0xD9, "j"}, {0xDA, "l"}, {0xDB, "0a"}, {0xDC, "0a"}, {0xDD, "0a"}, {0xDE, "0a"}, {0xDF, "0a"},
    {0xE3, "{"}, {0xF1, "g"}, {0xF2, "z"}, {0xF3, "y"}, {0xF8, "f"}, {0xF9, "~"}, {0xFA, "~"}, {0x07, "~"},
    {0x04, "`"}, {0x9C, "}"}, {0x18, "-"}, {0x19, "."}, {0x1A, "+"}, {0x1B, ","},
};

// Latin-9's own characters, in the places where Latin-1 has others.
struct Latin9Own {
  std::uint8_t byte;
  char32_t u;
};
constexpr Latin9Own kLatin9Own[] = {{0xA4, U'€'}, {0xA6, U'Š'}, {0xA8, U'š'}, {0xB4, U'Ž'},
                                    {0xB8, U'ž'}, {0xBC, U'Œ'}, {0xBD, U'œ'}, {0xBE, U'Ÿ'}};

// The byte of a code point in a single-byte Latin code set, -1 when it has none.
int LatinByte(CodeSet set, char32_t u) {
  if (set != CodeSet::kLatin1 && set != CodeSet::kLatin9) return -1;
  if (set == CodeSet::kLatin9)
    for (const Latin9Own& own : kLatin9Own) {
      if (own.u == u) return own.byte;
      if (own.byte == u) return -1;
    }
  return u >= 0xA0 && u <= 0xFF ? static_cast<int>(u) : -1;
}

// The character of a byte of a single-byte Latin code set.
char32_t LatinCharacter(CodeSet set, std::uint8_t byte) {
  if (set == CodeSet::kLatin9)
    for (const Latin9Own& own : kLatin9Own)
      if (own.byte == byte) return own.u;
  return byte;
}

char AsciiOf(std::uint8_t code) {
  if (code < 0x20) return kAsciiLow[code];
  if (code == 0x7F) return kAsciiHouse;
  if (code >= 0x80) return kAsciiHigh[code - 0x80];
  return static_cast<char>(code);
}

}  // namespace

CodeSet CodeSetNamed(std::string_view name) {
  std::string key;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (key == "UTF8") return CodeSet::kUtf8;
  if (key == "ISO88591" || key == "LATIN1") return CodeSet::kLatin1;
  if (key == "ISO885915" || key == "LATIN9") return CodeSet::kLatin9;
  return CodeSet::kAscii;
}

CodeSet CodeSetOfLocaleName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return CodeSet::kAscii;
  const std::string_view set = name.substr(dot + 1);
  return CodeSetNamed(set.substr(0, set.find('@')));
}

CodeSet LocaleCodeSet() {
  // A locale object of its own, so the program's locale is never touched.
  locale_t user = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) {
    // The variable that names the character type, as the C library looks for it.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* name = std::getenv(variable);
      if (name != nullptr && *name != '\0') return CodeSetOfLocaleName(name);
    }
    return CodeSet::kAscii;
  }
  CodeSet set = CodeSetNamed(::nl_langinfo_l(CODESET, user));
  ::freelocale(user);
  return set;
}

std::string LocaleText(std::string_view utf8) {
  const CodeSet set = LocaleCodeSet();
  if (set == CodeSet::kUtf8) return std::string(utf8);
  const CharsetEncoder cells(set, {});
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t u = NextCodePoint(utf8, i);
    if (const int byte = LatinByte(set, u); byte >= 0) {
      out += static_cast<char>(byte);
    } else if (const int code = detail::CodeOf(u); code >= 0) {
      const char cp437 = static_cast<char>(code);
      out += cells.Plain(std::string_view(&cp437, 1));
    }
  }
  return out;
}

std::string FromLocaleText(std::string_view text) {
  const CodeSet set = LocaleCodeSet();
  if (set != CodeSet::kLatin1 && set != CodeSet::kLatin9) return std::string(text);
  std::string utf8;
  for (unsigned char byte : text) AppendUtf8(utf8, LatinCharacter(set, byte));
  return utf8;
}

int Cp437OfTypedByte(CodeSet set, std::uint8_t byte) {
  if (byte < 0x80) return byte;
  char32_t u = byte;
  if (LatinByte(set, u) < 0) return -1;
  return Cp437Code(u);
}

CharsetEncoder::CharsetEncoder(CodeSet set, const LineDrawing& lines) : set_(set) {
  if (set == CodeSet::kUtf8) {
    for (int c = 0; c < 256; ++c) bytes_[c] = GlyphUtf8(static_cast<std::uint8_t>(c));
    return;
  }
  // The terminal's byte for each VT100 line-drawing character it has.
  std::array<char, 128> terminalByte{};
  if (!lines.enter.empty() && !lines.leave.empty()) {
    for (std::size_t i = 0; i + 1 < lines.chars.size(); i += 2) {
      auto vt100 = static_cast<unsigned char>(lines.chars[i]);
      if (vt100 < 128) terminalByte[vt100] = lines.chars[i + 1];
    }
    enter_ = lines.enter;
    leave_ = lines.leave;
  }
  for (int c = 0; c < 256; ++c) {
    auto code = static_cast<std::uint8_t>(c);
    if (int latin = LatinByte(set, kCp437ToUnicode[code]); latin >= 0) {
      bytes_[code] = std::string(1, static_cast<char>(latin));
    } else {
      bytes_[code] = std::string(1, AsciiOf(code));
    }
  }
  for (const LineGlyph& g : kLineGlyphs) {
    if (LatinByte(set, kCp437ToUnicode[g.code]) >= 0) continue;  // the code set's own form is better
    for (char vt100 : g.vt100) {
      char drawn = terminalByte[static_cast<unsigned char>(vt100)];
      if (drawn == 0) continue;
      bytes_[g.code] = std::string(1, drawn);
      lineDrawing_[g.code] = true;
      break;
    }
  }
}

std::string CharsetEncoder::Plain(std::string_view cp437) const {
  std::string out;
  out.reserve(cp437.size());
  bool shifted = false;
  auto shift = [&](bool on) {
    if (on != shifted) out += on ? enter_ : leave_;
    shifted = on;
  };
  for (unsigned char c : cp437) {
    if (IsPlainControl(c)) {
      shift(false);
      out += static_cast<char>(c);
      continue;
    }
    Glyph g = Encode(c);
    shift(g.lineDrawing);
    out += g.bytes;
  }
  shift(false);
  return out;
}

}  // namespace platform
