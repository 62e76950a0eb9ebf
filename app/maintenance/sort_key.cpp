#include "app/maintenance/sort_key.h"

#include <array>

namespace {

using WeightTable = std::array<unsigned char, 256>;

constexpr WeightTable MakeWeights() {
  WeightTable w{};
  for (int c = 0; c < 256; ++c) w[c] = static_cast<unsigned char>(c);
  w['\\'] = 0x00;
  for (int c = 'a'; c <= 'z'; ++c) w[c] = static_cast<unsigned char>(c - 'a' + 'A');
  w[0x81] = 0x9A;  // ü Ü
  w[0x84] = 0x8E;  // ä Ä
  w[0x94] = 0x99;  // ö Ö
  w[0x87] = 0x80;  // ç Ç
  w[0x91] = 0x92;  // æ Æ
  w[0xA4] = 0xA5;  // ñ Ñ
  for (int c : {0x82, 0x88, 0x89, 0x8A, 0x90}) w[c] = 'E';  // é ê ë è É
  for (int c : {0x83, 0x85, 0x86, 0x8F, 0xA0}) w[c] = 'A';  // â à å Å á
  for (int c : {0x8B, 0x8C, 0x8D, 0xA1}) w[c] = 'I';        // ï î ì í
  for (int c : {0x93, 0x95, 0xA2}) w[c] = 'O';              // ô ò ó
  for (int c : {0x96, 0x97, 0xA3}) w[c] = 'U';              // û ù ú
  return w;
}

constexpr WeightTable kWeights = MakeWeights();

}  // namespace

unsigned char SortWeight(unsigned char c) { return kWeights[c]; }

std::string SortKey(std::string_view text) {
  std::string key(text);
  if (!key.empty() && key.front() == '(') {
    const std::size_t close = key.find(')');
    if (close != std::string::npos) {
      key.erase(0, close + 1);
      std::size_t blanks = 0;
      while (blanks + 1 < key.size() && key[blanks] == ' ') ++blanks;
      key.erase(0, blanks);
    }
  }
  for (char& c : key) c = static_cast<char>(kWeights[static_cast<unsigned char>(c)]);
  return key;
}
