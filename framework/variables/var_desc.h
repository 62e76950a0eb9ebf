// The descriptor of a named variable and the codes of its 13 types.
#pragma once

#include <cstdint>
#include <string>

// Type codes as stored in VarDesc::Type.
namespace vartype {
constexpr std::int16_t S = 0;   // text, left-aligned
constexpr std::int16_t N = 1;   // whole number, right-aligned
constexpr std::int16_t B = 2;   // decimal number
constexpr std::int16_t K = 3;   // decimal number with a trailing sign column
constexpr std::int16_t H = 4;   // byte value 0 .. 255
constexpr std::int16_t T = 5;   // date, form 1 .. 4 in Digits
constexpr std::int16_t D1 = 6;  // amount, 6 integer places, blank when zero
constexpr std::int16_t D2 = 7;  // amount, 6 integer places, zero as "0.00"
constexpr std::int16_t D3 = 8;  // amount, 8 integer places, blank when zero
constexpr std::int16_t D4 = 9;  // amount, 8 integer places, zero as "0.00"
constexpr std::int16_t G = 10;  // digit string with a modulo-11 check digit
constexpr std::int16_t L = 11;  // yes/no mark "X" or blank
constexpr std::int16_t Z = 12;  // time of day, form 1 .. 3 in Digits
}  // namespace vartype

// One variable: its name, type and where its elements lie in the value store.
// Every element is display text of exactly Width characters.
struct VarDesc {
  std::string Name;             // at most 20 characters; empty = free slot
  std::int16_t Type = 0;        // a vartype code
  std::int16_t Width = 0;       // characters per element
  std::int16_t Digits = 0;      // places before the point (B, K) or form number (T, Z)
  std::int16_t Decimals = 0;    // places after the point (B, K)
  std::int16_t Count = 0;       // number of elements
  std::int16_t Total = 0;       // Count * Width
  std::int16_t Offset = 0;      // position of element 1 in the value store (0-based)

  friend bool operator==(const VarDesc&, const VarDesc&) = default;
};
