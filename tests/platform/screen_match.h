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

// Where the screen differs from the page first ("cell 3,7: ..."); empty when
// it shows the page.
inline std::string FirstDifference(const VirtualScreen& screen, const platform::TextPage& page,
                                   int rows = platform::kRows, int columns = platform::kColumns,
                                   platform::ColorDepth depth = platform::ColorDepth::kSixteen) {
  using platform::ColorDepth;
  using platform::kColumns;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto differs = [&](const std::string& what, auto shown, auto wanted) {
        return "cell " + std::to_string(r) + "," + std::to_string(c) + ": " + what + " " +
               std::to_string(shown) + ", wanted " + std::to_string(wanted);
      };
      std::uint8_t ch = page[2 * (r * kColumns + c)];
      std::uint8_t attr = page[2 * (r * kColumns + c) + 1];
      int fg = attr & 15, bg = attr >> 4;
      bool hidden = depth == ColorDepth::kMonochrome && (fg & 7) == (bg & 7);
      std::string glyph(hidden ? " " : platform::GlyphUtf8(ch));
      bool blank = glyph == " ";
      if (screen.CellText(r, c) != glyph)
        return "cell " + std::to_string(r) + "," + std::to_string(c) + ": \"" + screen.CellText(r, c) +
               "\", wanted \"" + glyph + "\"";
      CellColor fore = screen.Foreground(r, c), back = screen.Background(r, c);
      if (depth == ColorDepth::kMonochrome) {
        bool inverse = !hidden && (bg & 7) > (fg & 7);
        if (!fore.isDefault || !back.isDefault) return differs("colour set", 1, 0);
        if (screen.Reverse(r, c) != inverse) return differs("inverse", screen.Reverse(r, c), inverse);
        if (!blank && !inverse && screen.Bold(r, c) != ((attr & 8) != 0))
          return differs("bold", screen.Bold(r, c), (attr & 8) != 0);
        continue;
      }
      if (depth == ColorDepth::kEight) bg &= 7;
      if (!back.indexed) return differs("indexed background", 0, 1);
      if (back.index != kAnsiIndex[bg]) return differs("background", back.index, kAnsiIndex[bg]);
      if (blank) continue;
      int wantedFg = kAnsiIndex[depth == ColorDepth::kEight ? fg & 7 : fg];
      if (!fore.indexed) return differs("indexed foreground", 0, 1);
      if (fore.index != wantedFg) return differs("foreground", fore.index, wantedFg);
      if (depth == ColorDepth::kEight && screen.Bold(r, c) != ((fg & 8) != 0))
        return differs("bold", screen.Bold(r, c), (fg & 8) != 0);
    }
  return {};
}

inline void ExpectShows(const VirtualScreen& screen, const platform::TextPage& page,
                        int rows = platform::kRows, int columns = platform::kColumns,
                        platform::ColorDepth depth = platform::ColorDepth::kSixteen) {
  EXPECT_EQ(FirstDifference(screen, page, rows, columns, depth), "");
}

}  // namespace vt_test
