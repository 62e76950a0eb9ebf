#include "app/lesson_texts.h"

#include <array>
#include <cstddef>

#include "framework/core/text.h"
#include "platform/cp437.h"

const std::string& BoxLabel(int box) {
  // One label a line, as the page shows them.
  // clang-format off
  static const std::array<std::string, 5> labels = {
      "[1] Nicht gewußt         "_cp,
      "[2] Neue Vokabeln        ",
      "[3] Gelernt              ",
      "[4] Gut gelernt          ",
      "[5] Sehr gut gelernt     ",
  };
  // clang-format on
  return labels[static_cast<std::size_t>(box - 1)];
}

std::string BoxCountLine(std::string_view label, int count1, int count2) {
  return std::string(label) + RightAligned(count1, 4) + Spaces(25) + RightAligned(count2, 4);
}
