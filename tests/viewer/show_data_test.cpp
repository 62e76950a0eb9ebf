/*
 * Checks the format of the viewer's text data: a marker, a line count, then colour, length and
 * scrambled text for each line. Scramble XORs the text with a byte stream from KeyByte, and Encode
 * puts the block together with it.
 */
#include "framework/viewer/show_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShowDataTest, KeyBytesCycleAndUseTheKeyLengthAtEveryLthPosition) {
  // Position j mod L picks the key character; a multiple of L gives L itself,
  // so the last key character is never used.
  const std::string key = "Kv9#";
  const std::vector<std::uint8_t> expected = {'K', 'v', '9', 4, 'K', 'v', '9', 4, 'K'};
  for (std::size_t j = 1; j <= expected.size(); ++j) EXPECT_EQ(show::KeyByte(key, j), expected[j - 1]) << j;
  // A one-character key never uses its character.
  EXPECT_EQ(show::KeyByte("x", 1), 1);
  // 7 mod 1 is 0, so the key length, 1, is used again.
  EXPECT_EQ(show::KeyByte("x", 7), 1);
}

TEST(ShowDataTest, ScrambleXorsEachCharacterAndIsItsOwnInverse) {
  const std::string plain = "Hallo Welt";
  const std::string scrambled = show::Scramble(plain, "Kv9#");
  ASSERT_EQ(scrambled.size(), plain.size());
  // The fourth key byte is the length 4 in place of '#'.
  const std::string key = "Kv9\x04";
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(static_cast<std::uint8_t>(scrambled[i]),
              static_cast<std::uint8_t>(plain[i] ^ key[i % 4])) << i;
  EXPECT_EQ(show::Scramble(scrambled, "Kv9#"), plain);
}

TEST(ShowDataTest, ScrambleUsesOnlyTheFirst80KeyCharactersAndNoEmptyKey) {
  std::string key80(80, 'a');
  key80[1] = 'b';
  // At 200 characters the text outlasts the key, so a longer repeat cycle would show.
  const std::string text(200, 'z');
  EXPECT_EQ(show::Scramble(text, key80 + "QQQQ"), show::Scramble(text, key80));
  EXPECT_EQ(show::Scramble("abc", ""), "abc");
}

TEST(ShowDataTest, EncodeWritesMagicCountAndLines) {
  const std::vector<std::uint8_t> block = show::Encode({{27, "AB"}, {99, ""}}, "Kv9#");
  const std::vector<std::uint8_t> expected = {
      'V', 'a', 'r', 'o', ' ', 'R', 'E', 'A', 'D', 'M', 'E', ' ', 'V', ' ', '1', '.', '0', '0', 0x1A,
      2, 0,                                   // line count, little-endian
      27, 2, 'A' ^ 'K', 'B' ^ 'v',            // colour, length, scrambled text
      99, 0};
  EXPECT_EQ(block, expected);
}

TEST(ShowDataTest, EncodeWritesLineCountsAbove255InTwoBytes) {
  const std::vector<std::uint8_t> block = show::Encode(std::vector<show::Line>(300), "k");
  // The marker fills bytes 0 to 18, so the count starts at 19: 300 is stored as 44, then 1.
  EXPECT_EQ(block[19], 300 & 0xFF);
  EXPECT_EQ(block[20], 300 >> 8);
}

}  // namespace
