// The two directions of asking and the choice of them a run asks.
#pragma once

// Direction 1 shows the language-1 meaning and asks for the language-2 one;
// direction 2 the other way round. The values are the directions' numbers.
enum class Direction { kFirst = 1, kSecond = 2 };

constexpr int Number(Direction d) { return static_cast<int>(d); }

// What a learning run asks: one direction, or both in turn ("Gemischt
// abfragen").
enum class AskedDirections { kFirst, kSecond, kBoth };

constexpr bool Asks(AskedDirections asked, Direction d) {
  return asked == AskedDirections::kBoth || (asked == AskedDirections::kFirst) == (d == Direction::kFirst);
}
