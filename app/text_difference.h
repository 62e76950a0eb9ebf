// How far apart two short texts are, counted in single edits (a character
// added, left out or changed, or two neighbours swapped), and which of their
// characters the cheapest way of edits does not carry over unchanged.
#pragma once

#include <string_view>
#include <vector>

struct TextDifference {
  int edits = 0;
  // One flag per character: true where the character is changed, swapped,
  // added or left out.
  std::vector<bool> differsInFirst, differsInSecond;
};

TextDifference DifferenceBetween(std::string_view first, std::string_view second);
