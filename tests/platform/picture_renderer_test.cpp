#include "platform/picture_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/pty_screen.h"

namespace platform {
namespace {

struct Picture {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kPictureWidth * kPictureHeight, 0);
  std::vector<std::uint8_t> palette = std::vector<std::uint8_t>(768, 0);
};

TEST(PictureRenderer, OneColourFillsTheScreenInTrueColour) {
  Picture p;
  std::fill(p.pixels.begin(), p.pixels.end(), 5);
  p.palette[15] = 63;  // entry 5: bright red
  vt_test::VirtualScreen screen(25, 80);
  screen.Feed(RenderPicture(p.pixels.data(), p.palette.data(), 80, 25, true));
  for (int r : {0, 12, 24})
    for (int c : {0, 40, 79}) {
      EXPECT_EQ(screen.CellText(r, c), "▀");
      vt_test::CellColor fg = screen.Foreground(r, c), bg = screen.Background(r, c);
      EXPECT_FALSE(fg.indexed);
      EXPECT_EQ(fg.red, 255);
      EXPECT_EQ(fg.green, 0);
      EXPECT_EQ(bg.red, 255);
    }
}

TEST(PictureRenderer, UpperAndLowerHalvesShowTheirOwnRows) {
  // Top half of the picture index 1 (white), bottom half index 0 (black),
  // seen on 10 rows: row 4's cell holds pixel rows 80..99 (white) in both
  // halves, row 5's pixel rows 100..119 (black).
  Picture p;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < kPictureWidth; ++x) p.pixels[y * kPictureWidth + x] = 1;
  p.palette[3] = p.palette[4] = p.palette[5] = 63;
  vt_test::VirtualScreen screen(25, 80);
  screen.Feed(RenderPicture(p.pixels.data(), p.palette.data(), 40, 10, false));
  EXPECT_EQ(screen.Foreground(4, 0).index, 231);
  EXPECT_EQ(screen.Background(4, 0).index, 231);
  EXPECT_EQ(screen.Foreground(5, 39).index, 16);
  EXPECT_EQ(screen.CellText(0, 40), " ");  // nothing drawn beyond the width asked for
}

TEST(PictureRenderer, Nearest256PicksCubeOrGrey) {
  EXPECT_EQ(Nearest256(255, 0, 0), 196);
  EXPECT_EQ(Nearest256(0, 0, 0), 16);
  EXPECT_EQ(Nearest256(255, 255, 255), 231);
  EXPECT_EQ(Nearest256(128, 128, 128), 244);
  EXPECT_EQ(Nearest256(0, 95, 215), 26);
}

}  // namespace
}  // namespace platform
