// The byte layout of the text blocks the viewer shows: a magic text, a 16-bit
// line count and, per line, a colour, a length and the scrambled text. The
// build-time manual scrambler writes this layout and ShowText::Load reads it,
// so both share these definitions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace show {

// "Varo README V 1.00" followed by the byte 0x1A.
inline constexpr std::string_view kMagic{"Varo README V 1.00\x1a", 19};
inline constexpr std::size_t kHeaderSize = kMagic.size() + 2;
// Colour value that keeps the colour last used on the page.
inline constexpr std::uint8_t kKeepColor = 99;
// The viewer shows at most this many characters of a key or a line.
inline constexpr std::size_t kMaxKey = 80;

// Character j (counted from 1) of a line is stored XOR KeyByte(key, j): the
// key character at position j mod L, and L itself where j mod L is 0.
// Precondition: key is not empty.
std::uint8_t KeyByte(std::string_view key, std::size_t j);

// Scrambles a line, or unscrambles it: the operation is its own inverse. An
// empty key leaves the text as it is. Only the first kMaxKey characters of the
// key are used.
std::string Scramble(std::string_view text, std::string_view key);

struct Line {
  std::uint8_t color = kKeepColor;
  std::string text;  // CP437, at most 255 characters
};

// The whole block for these lines. Precondition: at most 65535 lines, each
// text at most 255 characters.
std::vector<std::uint8_t> Encode(const std::vector<Line>& lines, std::string_view key);

}  // namespace show
