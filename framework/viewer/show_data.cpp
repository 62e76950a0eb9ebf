/*
 * Scrambles text by XOR with a repeating key and packs lines into the viewer's block layout. Each
 * line starts the key afresh, so it can be unscrambled without the lines before it.
 */
#include "framework/viewer/show_data.h"

namespace show {

std::uint8_t KeyByte(std::string_view key, std::size_t j) {
  std::size_t length = key.size();
  std::size_t position = j % length;
  // With the key "ABC", j = 1, 2, 3, 4 gives 'A', 'B', 3, 'A'.
  if (position == 0) return static_cast<std::uint8_t>(length);
  return static_cast<std::uint8_t>(key[position - 1]);
}

std::string Scramble(std::string_view text, std::string_view key) {
  key = key.substr(0, kMaxKey);
  std::string out(text);
  if (key.empty()) return out;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ KeyByte(key, i + 1));
  return out;
}

std::vector<std::uint8_t> Encode(const std::vector<Line>& lines, std::string_view key) {
  std::vector<std::uint8_t> block(kMagic.begin(), kMagic.end());
  // Low byte first: 300 lines are written as 0x2C, 0x01.
  block.push_back(static_cast<std::uint8_t>(lines.size() & 0xFF));
  block.push_back(static_cast<std::uint8_t>((lines.size() >> 8) & 0xFF));
  for (const Line& line : lines) {
    block.push_back(line.color);
    block.push_back(static_cast<std::uint8_t>(line.text.size()));
    std::string scrambled = Scramble(line.text, key);
    block.insert(block.end(), scrambled.begin(), scrambled.end());
  }
  return block;
}

}  // namespace show
