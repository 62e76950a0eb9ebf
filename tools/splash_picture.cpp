// Build-time tool for the splash picture block: 64000 pixels (320 x 200, one
// palette index each, top row first) and a palette of 256 entries of red,
// green and blue, each 0..63.
//
//   splash_picture draw BLOCK               draws the picture into BLOCK
//   splash_picture append BLOCK FILE        appends BLOCK to FILE
//   splash_picture append-if-missing BLOCK FILE
//                                           the same, unless FILE already ends
//                                           with BLOCK
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The block size follows from these: 320 x 200 pixels plus 256 x 3 palette bytes make the 64768
// that main checks for.
constexpr int kWidth = 320, kHeight = 200;
using Block = std::vector<std::uint8_t>;

// Palette indexes of the picture.
constexpr std::uint8_t kSky = 16;        // 16..63: the background, dark to light
constexpr std::uint8_t kBox = 64;        // 64..68: the front of box 1..5
constexpr std::uint8_t kBoxEdge = 72;    // 72..76: its rim
constexpr std::uint8_t kCard = 250, kCardEdge = 251, kShadow = 254, kText = 255;

// Pixels start as the darkest sky shade and palette entries as black, so an index that Draw never
// assigns stays 0, 0, 0.
struct Picture {
  Block pixels = Block(kWidth * kHeight, kSky);
  std::array<std::array<std::uint8_t, 3>, 256> palette{};

  // Points outside the picture are dropped, so shapes may overlap its edges without writing into a
  // neighbouring row or past the pixels.
  void Set(int x, int y, std::uint8_t c) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[y * kWidth + x] = c;
  }
  // Covers x to x + w - 1 and y to y + h - 1; a width or height of zero or less paints nothing.
  void Fill(int x, int y, int w, int h, std::uint8_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
};

// A 5 x 7 font for the few characters the picture writes.
struct Glyph {
  char c;
  // Each row needs five characters, because DrawText reads columns 0 to 4 without checking the
  // length; '#' is a painted dot.
  const char* rows[7];
};
constexpr Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
};

// The result points into kFont and is null for a character without a glyph.
const Glyph* Find(char c) {
  for (const Glyph& g : kFont)
    if (g.c == c) return &g;
  return nullptr;
}

// A character takes 5 columns and a gap, and the gap after the last is taken off: "VARO" at scale
// 2 is 4 * 12 - 2 = 46 pixels.
int TextWidth(const std::string& text, int scale) { return static_cast<int>(text.size()) * 6 * scale - scale; }

void DrawText(Picture& p, const std::string& text, int x, int y, int scale, std::uint8_t color) {
  for (char c : text) {
    if (const Glyph* g = Find(c))
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row][col] == '#') p.Fill(x + col * scale, y + row * scale, scale, scale, color);
    // The step is taken even when no glyph was found, so an unknown character leaves a blank and
    // the width still agrees with TextWidth.
    x += 6 * scale;
  }
}

void DrawCentred(Picture& p, const std::string& text, int y, int scale) {
  int x = (kWidth - TextWidth(text, scale)) / 2;
  // The shadow goes first, one pixel right and down, so that the text covers all but its edge.
  DrawText(p, text, x + 1, y + 1, scale, kShadow);
  DrawText(p, text, x, y, scale, kText);
}

Picture Draw() {
  Picture p;
  // The shades run from 0, 0, 18 to 11, 15, 63; dividing by 47, the last k, makes blue end exactly
  // at the palette's limit of 63. They fill indexes 16 to 63, right up to kBox.
  for (int k = 0; k < 48; ++k) p.palette[kSky + k] = {static_cast<std::uint8_t>(k / 4), static_cast<std::uint8_t>(k / 3),
                                                      static_cast<std::uint8_t>(18 + k * 45 / 47)};
  const std::array<std::array<std::uint8_t, 3>, 5> boxColors = {
      {{63, 18, 18}, {63, 44, 10}, {56, 56, 12}, {26, 54, 18}, {10, 48, 30}}};
  for (int i = 0; i < 5; ++i) {
    p.palette[kBox + i] = boxColors[i];
    // Halving darkens the front colour for the rim: box 1 goes from 63, 18, 18 to 31, 9, 9.
    p.palette[kBoxEdge + i] = {static_cast<std::uint8_t>(boxColors[i][0] / 2), static_cast<std::uint8_t>(boxColors[i][1] / 2),
                               static_cast<std::uint8_t>(boxColors[i][2] / 2)};
  }
  p.palette[kCard] = {60, 60, 56};
  p.palette[kCardEdge] = {36, 36, 34};
  p.palette[kShadow] = {4, 4, 14};
  p.palette[kText] = {63, 63, 63};

  // Spreads 48 shades over 200 rows in bands of 4 or 5: rows 0 to 4 get index 16, row 199 gets 16
  // + 47 = 63. It paints every pixel, so it has to precede the lettering and boxes.
  for (int y = 0; y < kHeight; ++y) p.Fill(0, y, kWidth, 1, static_cast<std::uint8_t>(kSky + y * 48 / kHeight));

  DrawCentred(p, "VARO", 12, 2);
  DrawCentred(p, "VOKABELTRAINER", 34, 3);
  DrawCentred(p, "2.20SE", 64, 2);

  // The five boxes of the card method; the further back, the more cards.
  const int boxWidth = 44, boxHeight = 62, gap = 12, top = 118;
  // (320 - 220 - 48) / 2 = 26, so the boxes start at 26, 82, 138, 194 and 250 and leave 26 pixels
  // on the right too.
  const int left = (kWidth - 5 * boxWidth - 4 * gap) / 2;
  for (int i = 0; i < 5; ++i) {
    int x = left + i * (boxWidth + gap);
    for (int card = 0; card <= i + 1; ++card) {
      // Each card starts 2 pixels further right and 3 lower than the one before and is 2 narrower,
      // so all end at the same right edge, x + 40.
      int cx = x + 4 + card * 2, cy = top - 14 + card * 3;
      p.Fill(cx, cy, boxWidth - 8 - card * 2, 20, kCardEdge);
      p.Fill(cx + 1, cy + 1, boxWidth - 10 - card * 2, 18, kCard);
    }
    // Painted after the cards, so the front hides whatever of them reaches below row 117 and they
    // seem to stand inside.
    p.Fill(x, top, boxWidth, boxHeight, kBoxEdge + i);
    p.Fill(x + 2, top + 2, boxWidth - 4, boxHeight - 4, kBox + i);
    std::string number(1, static_cast<char>('1' + i));
    int nx = x + (boxWidth - TextWidth(number, 3)) / 2, ny = top + 20;
    DrawText(p, number, nx + 1, ny + 1, 3, kShadow);
    DrawText(p, number, nx, ny, 3, kText);
  }
  return p;
}

// Pixels first, then red, green and blue of each palette entry in index order; main recognises a
// block by the resulting length.
Block ToBlock(const Picture& p) {
  Block block = p.pixels;
  for (const auto& entry : p.palette) block.insert(block.end(), entry.begin(), entry.end());
  return block;
}

// Replaces what bytes held. An empty file counts as read and yields no bytes.
bool ReadAll(const std::string& path, Block& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// The mode decides what happens to existing content: trunc discards it, app keeps it and writes
// behind it. If opening fails, the write does nothing and the result is false.
bool WriteBytes(const std::string& path, const Block& bytes, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "draw" && argc == 3) {
    if (WriteBytes(argv[2], ToBlock(Draw()), std::ios::trunc)) return 0;
    std::cerr << "splash_picture: cannot write " << argv[2] << "\n";
    return 1;
  }
  if ((command == "append" || command == "append-if-missing") && argc == 4) {
    Block block, file;
    // Only the length is tested, not the pixels or colours.
    if (!ReadAll(argv[2], block) || block.size() != 64768) {
      std::cerr << "splash_picture: " << argv[2] << " is no picture block\n";
      return 1;
    }
    if (command == "append-if-missing") {
      if (!ReadAll(argv[3], file)) {
        std::cerr << "splash_picture: cannot read " << argv[3] << "\n";
        return 1;
      }
      // The size comparison must come first, since a shorter file would put file.end() - 64768
      // before its beginning. A match ends with 0 and leaves FILE untouched, so repeated runs add
      // the block once.
      if (file.size() >= block.size() && std::equal(block.begin(), block.end(), file.end() - 64768)) return 0;
    }
    if (WriteBytes(argv[3], block, std::ios::app)) return 0;
    std::cerr << "splash_picture: cannot append to " << argv[3] << "\n";
    return 1;
  }
  std::cerr << "usage: splash_picture draw BLOCK | append[-if-missing] BLOCK FILE\n";
  return 2;
}
