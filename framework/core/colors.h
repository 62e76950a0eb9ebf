// The colour scheme: 65 roles, each with a pair for colour direct video, a pair
// for the other colour cases and a pair for monochrome. Drawing code names roles
// (SetColor), never colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kColorRows = 65;

struct ColorRow {
  std::uint8_t name[17];  // length byte, then 16 characters
  std::uint8_t directFg, directBg;
  std::uint8_t secondFg, secondBg;
  std::uint8_t monoFg, monoBg;
};
static_assert(sizeof(ColorRow) == 23);

struct ColorState {
  std::array<ColorRow, kColorRows> table{};
  int ColorVariant = 0;
  int EditFieldColor = 14;
  int EditCursorColor = 15;
  int EditDoneColor = 9;
};
extern ColorState gColors;

// The role's name as a CP437 string.
std::string ColorRowName(int index);

void SetDefaultColors();
void ReadColorFile(std::string name);
void LoadColorScheme();
void SetEditColors(int field, int cursor, int done);
