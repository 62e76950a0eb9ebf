// Compares what a terminal emulator shows with a text page, cell by cell, as a
// user sees it: the glyph and both colours in the writer's colour depth,
// where a blank shows only its background.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/terminal_writer.h"
#include "tests/platform/pty_screen.h"

namespace vt_test {

// The ANSI colour index each PC colour must show as.
constexpr int kAnsiIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

inline void ExpectShows(const VirtualScreen& screen, const platform::TextPage& page, int rows = platform::kRows,
                        int columns = platform::kColumns,
                        platform::ColorDepth depth = platform::ColorDepth::kSixteen) {
  using platform::ColorDepth;
  using platform::kColumns;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      std::uint8_t ch = page[2 * (r * kColumns + c)];
      std::uint8_t attr = page[2 * (r * kColumns + c) + 1];
      int fg = attr & 15, bg = attr >> 4;
      bool hidden = depth == ColorDepth::kMonochrome && (fg & 7) == (bg & 7);
      std::string glyph(hidden ? " " : platform::GlyphUtf8(ch));
      bool blank = glyph == " ";
      ASSERT_EQ(screen.CellText(r, c), glyph) << "cell " << r << "," << c;
      CellColor fore = screen.Foreground(r, c), back = screen.Background(r, c);
      if (depth == ColorDepth::kMonochrome) {
        bool inverse = !hidden && (bg & 7) > (fg & 7);
        ASSERT_TRUE(fore.isDefault && back.isDefault) << "cell " << r << "," << c;
        ASSERT_EQ(screen.Reverse(r, c), inverse) << "cell " << r << "," << c;
        if (!blank && !inverse) {
          ASSERT_EQ(screen.Bold(r, c), (attr & 8) != 0) << "cell " << r << "," << c;
        }
        continue;
      }
      if (depth == ColorDepth::kEight) bg &= 7;
      ASSERT_TRUE(back.indexed) << "cell " << r << "," << c;
      ASSERT_EQ(back.index, kAnsiIndex[bg]) << "cell " << r << "," << c;
      if (blank) continue;
      ASSERT_TRUE(fore.indexed) << "cell " << r << "," << c;
      ASSERT_EQ(fore.index, kAnsiIndex[depth == ColorDepth::kEight ? fg & 7 : fg]) << "cell " << r << "," << c;
      if (depth == ColorDepth::kEight) {
        ASSERT_EQ(screen.Bold(r, c), (fg & 8) != 0) << "cell " << r << "," << c;
      }
    }
}

}  // namespace vt_test
