// The 320 x 200 palette picture as terminal output: every character cell shows
// two pixels with the upper half block, the upper pixel as its foreground and
// the lower one as its background, in 24-bit or the nearest of 256 colours.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;

// The picture scaled to `columns` x `rows` cells (each cell the average of the
// pixels it covers), drawn from the top-left corner. pixels: 64000 palette
// indexes, top row first; palette: 256 entries of red, green, blue, 0..63.
std::string RenderPicture(const std::uint8_t* pixels, const std::uint8_t* palette, int columns,
                          int rows, bool trueColor);

// The index of the 256-colour palette (colour cube or grey ramp) nearest to
// the colour, channels 0..255.
int Nearest256(int red, int green, int blue);

}  // namespace platform
