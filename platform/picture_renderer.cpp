/*
 * Scales a palette picture to a grid of half-block cells and builds the escape sequences that draw
 * it as one string. RenderPicture walks the cells row by row, takes pixel ranges from Span,
 * averages each half with Average and hands changed colours to AppendColor, which goes through
 * Nearest256 when 24-bit colour is off. No state is kept between calls.
 */
#include "platform/picture_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The mean colour of the pixels in [x0, x1) x [y0, y1), channels 0..255.
Rgb Average(const std::uint8_t* pixels, const std::uint8_t* palette, int x0, int x1, int y0, int y1) {
  // The ranges must not be empty, since n divides the sums; Span sees to that.
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = palette + 3 * pixels[y * kPictureWidth + x];
      r += p[0] & 63;
      g += p[1] & 63;
      b += p[2] & 63;
      ++n;
    }
  // 6-bit VGA values to 8 bits.
  return {static_cast<int>(r * 255 / (63 * n)), static_cast<int>(g * 255 / (63 * n)),
          static_cast<int>(b * 255 / (63 * n))};
}

void AppendColor(std::string& out, int layer, const Rgb& c, bool trueColor) {
  out += "\x1b[";
  out += std::to_string(layer);
  if (trueColor) {
    out += ";2;" + std::to_string(c.r) + ';' + std::to_string(c.g) + ';' + std::to_string(c.b) + 'm';
  } else {
    out += ";5;" + std::to_string(Nearest256(c.r, c.g, c.b)) + 'm';
  }
}

// Source range of cell number i of n cells over `size` pixels, never empty.
std::pair<int, int> Span(int i, int n, int size) {
  int a = i * size / n;
  // With 400 cells over 200 pixels, cell 0 would run from 0 to 0; the max makes it 0 to 1, so
  // pixels repeat when enlarging.
  int b = std::max(a + 1, (i + 1) * size / n);
  return {a, std::min(b, size)};
}

}  // namespace

int Nearest256(int red, int green, int blue) {
  static constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  auto level = [](int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
      if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
    return best;
  };
  int ri = level(red), gi = level(green), bi = level(blue);
  auto distance = [&](int r, int g, int b) {
    return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
  };
  int cube = 16 + 36 * ri + 6 * gi + bi;
  int cubeDistance = distance(kLevels[ri], kLevels[gi], kLevels[bi]);
  // Rounds the mean to the nearest grey step: a mean of 100 gives (100 - 8 + 5) / 10 = 9, which is
  // grey 98.
  int grey = std::clamp(((red + green + blue) / 3 - 8 + 5) / 10, 0, 23);
  int greyValue = 8 + 10 * grey;
  // On a tie the cube colour wins.
  if (distance(greyValue, greyValue, greyValue) < cubeDistance) return 232 + grey;
  return cube;
}

std::string RenderPicture(const std::uint8_t* pixels, const std::uint8_t* palette, int columns,
                          int rows, bool trueColor) {
  std::string out = "\x1b[0m";
  if (columns <= 0 || rows <= 0) return out;
  // No average is negative, so the first cell sets both colours.
  Rgb fg{-1, -1, -1}, bg{-1, -1, -1};
  for (int row = 0; row < rows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + "H";
    auto [top0, top1] = Span(2 * row, 2 * rows, kPictureHeight);
    auto [bottom0, bottom1] = Span(2 * row + 1, 2 * rows, kPictureHeight);
    for (int column = 0; column < columns; ++column) {
      auto [x0, x1] = Span(column, columns, kPictureWidth);
      Rgb upper = Average(pixels, palette, x0, x1, top0, top1);
      Rgb lower = Average(pixels, palette, x0, x1, bottom0, bottom1);
      if (!(upper == fg)) AppendColor(out, 38, upper, trueColor);
      if (!(lower == bg)) AppendColor(out, 48, lower, trueColor);
      fg = upper;
      bg = lower;
      out += "\u2580";  // ▀
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace platform
