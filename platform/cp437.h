// Code page 437 is the only text encoding inside the program. Program texts are
// written in UTF-8 in the source and turned into CP437 at compile time with the
// _cp literal: "Bitte Taste drücken."_cp. Only the platform layer converts at
// run time (drawing, typed keys, plain output).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of every CP437 byte. 0x00 is shown as a blank; 0x01-0x1F
// and 0x7F are the PC glyphs (☺ … ▼, ⌂).
extern const std::array<char32_t, 256> kCp437ToUnicode;

namespace detail {

// The same table, usable at compile time.
constexpr char32_t kGlyphs[256] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// CP437 code of a code point, or -1. Plain ASCII (including control bytes in
// literals, such as "\x1b" or "\r\n") maps to itself.
constexpr int CodeOf(char32_t u) {
  if (u < 0x80) return static_cast<int>(u);
  if (u == U'\u00A0') return 0xFF;
  for (int i = 0x80; i < 256; ++i)
    if (kGlyphs[i] == u) return i;
  for (int i = 1; i < 0x20; ++i)
    if (kGlyphs[i] == u) return i;
  if (u == U'⌂') return 0x7F;
  if (u == U'β') return 0xE1;  // the PC font draws ß and β alike
  return -1;
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Cp437Text {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

template <Utf8Literal S>
consteval auto ToCp437() {
  constexpr std::size_t n = sizeof(S.bytes);
  Cp437Text<n> out;
  std::size_t i = 0;
  while (i + 1 < n) {  // the last byte is the terminating NUL
    unsigned char c = static_cast<unsigned char>(S.bytes[i]);
    char32_t u;
    int len;
    if (c < 0x80) { u = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; len = 3; }
    else { u = c & 0x07; len = 4; }
    for (int k = 1; k < len; ++k) u = (u << 6) | (static_cast<unsigned char>(S.bytes[i + k]) & 0x3F);
    i += len;
    int code = CodeOf(u);
    if (code < 0) throw "character has no code page 437 code";
    out.bytes[out.size++] = static_cast<char>(code);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kCp437Literal = ToCp437<S>();

}  // namespace detail

// Whether the code's glyph is a blank (0x00, the space and 0xFF).
constexpr bool IsBlankGlyph(std::uint8_t code) { return detail::kGlyphs[code] == U' '; }

// The codes plain output keeps as controls instead of drawing their glyphs:
// CR, LF and BS move the cursor, ESC starts a sequence, BEL rings.
constexpr bool IsPlainControl(std::uint8_t code) {
  return code == '\r' || code == '\n' || code == '\b' || code == 0x1B || code == 0x07;
}

// Converts CP437 bytes into UTF-8 for the terminal: every byte becomes its glyph,
// so no byte ever reaches the terminal as a control character.
std::string Cp437ToUtf8(std::string_view cp437);
// The UTF-8 encoding of one CP437 byte's glyph.
std::string_view GlyphUtf8(std::uint8_t code);
// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
// CP437 code of a Unicode code point, or -1 when the code page has none.
int Cp437Code(char32_t codePoint);
// The code point of the UTF-8 sequence at s[i]; i moves past it (a sequence
// cut short at the end takes the bytes there are).
char32_t NextCodePoint(std::string_view s, std::size_t& i);
// Converts UTF-8 into CP437; characters without a code are dropped. Tests use it
// to compare screens with texts written in UTF-8.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace platform

// "Bitte Taste drücken."_cp is the CP437 std::string of that text.
template <platform::detail::Utf8Literal S>
std::string operator""_cp() {
  const auto& t = platform::detail::kCp437Literal<S>;
  return std::string(t.bytes.data(), t.size);
}
