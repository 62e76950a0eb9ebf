/*
 * Chooses the one row of the 25-row page that a 24-row terminal drops, and builds the page without
 * it.
 */
#include "platform/row_fold.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"

namespace platform {
namespace {

// The background of a row that shows nothing but blanks in it, if it is one.
std::optional<int> BlankRowColor(const TextPage& page, int row) {
  const std::uint8_t* cell = &page[2 * row * kColumns];
  // The attribute's high four bits: 0x17 and 0x1F both give 1, so differing foregrounds don't
  // spoil a blank row.
  int background = cell[1] >> 4;
  for (int c = 0; c < kColumns; ++c, cell += 2) {
    if (!IsBlankGlyph(cell[0]) || (cell[1] >> 4) != background) return std::nullopt;
  }
  return background;
}

}  // namespace

bool RowIsBlank(const TextPage& page, int row) { return BlankRowColor(page, row).has_value(); }

RowFold FoldTo24Rows(const TextPage& page) {
  std::optional<int> color[kRows];
  for (int r = 0; r < kRows; ++r) color[r] = BlankRowColor(page, r);
  RowFold fold;
  // Bottom up, so the first hit is the lowest: with rows 5, 6 and 20 blank in one colour, 20 is
  // only remembered and 6 is returned.
  for (int r = kRows - 1; r >= 0; --r) {
    if (!color[r]) continue;
    bool besideTwin = (r > 0 && color[r - 1] == color[r]) || (r + 1 < kRows && color[r + 1] == color[r]);
    if (besideTwin) return {r};
    if (fold.leftOut < 0) fold.leftOut = r;
  }
  return fold;
}

TextPage FoldedPage(const TextPage& page, const RowFold& fold) {
  TextPage shown{};
  constexpr int kRowBytes = 2 * kColumns;
  for (int r = 0; r < kRows - 1; ++r)
    std::copy_n(page.begin() + fold.PageRow(r) * kRowBytes, kRowBytes, shown.begin() + r * kRowBytes);
  return shown;
}

}  // namespace platform
