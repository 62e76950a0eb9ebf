/*
 * Builds 80 x 25 text pages for tests by writing character and attribute bytes straight into the
 * page. Both builders paint from back to front: areas are filled first, then frames and text
 * overwrite single cells, so another order would wipe out what was drawn. Text is held in code
 * page 437, one byte a cell, which lets a string index serve as a column offset.
 */
#include "tests/platform/sample_screen.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace vt_test {
namespace {

void Set(platform::TextPage& page, int r, int c, std::uint8_t ch, std::uint8_t attr) {
  page[2 * (r * platform::kColumns + c)] = ch;
  page[2 * (r * platform::kColumns + c) + 1] = attr;
}

}  // namespace

platform::TextPage ScreenOfWindows() {
  using platform::kColumns;
  platform::TextPage page;
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < kColumns; ++c) Set(page, r, c, 0xB1, 0x17);
  std::string title = "Vokabeltrainer"_cp;
  for (int c = 0; c < kColumns; ++c) Set(page, 0, c, ' ', 0x70);
  for (std::size_t i = 0; i < title.size(); ++i) Set(page, 0, 33 + static_cast<int>(i), title[i], 0x70);
  for (int r = 4; r <= 18; ++r)
    for (int c = 10; c <= 69; ++c) {
      // The last match wins: at row 4, column 10 the value goes from CDh to BAh and ends as the
      // corner C9h, so the corner tests must come after the edges.
      std::uint8_t ch = ' ';
      if (r == 4 || r == 18) ch = 0xCD;
      if (c == 10 || c == 69) ch = 0xBA;
      if (r == 4 && c == 10) ch = 0xC9;
      if (r == 4 && c == 69) ch = 0xBB;
      if (r == 18 && c == 10) ch = 0xC8;
      if (r == 18 && c == 69) ch = 0xBC;
      Set(page, r, c, ch, 0x1F);
    }
  const char* items[] = {"1  Lernen", "2  Dateifunktionen", "3  Vokabeln eingeben", "4  Listen ausgeben",
                         "5  Anleitung", "0  Programmende"};
  // Six items two rows apart end on row 16, above the bottom frame at 18; a seventh would
  // overwrite that frame.
  int r = 6;
  for (const char* item : items) {
    std::string text = platform::Utf8ToCp437(item);
    Set(page, r, 14, text[0], 0x1E);
    for (std::size_t i = 1; i < text.size(); ++i) Set(page, r, 14 + static_cast<int>(i), text[i], 0x1F);
    r += 2;
  }
  std::string status = "Lektion: LEKTION.VO2   Vokabeln: 120   Speicher frei: 512000 Bytes"_cp;
  for (int c = 0; c < kColumns; ++c)
    Set(page, 24, c, c < static_cast<int>(status.size()) ? status[c] : ' ', 0x30);
  return page;
}

platform::TextPage ScreenOfText(int first) {
  using platform::kColumns;
  platform::TextPage page;
  for (int c = 0; c < kColumns; ++c) Set(page, 0, c, ' ', 0x70);
  std::string title = "Bedienungsanleitung"_cp;
  for (std::size_t i = 0; i < title.size(); ++i) Set(page, 0, 2 + static_cast<int>(i), title[i], 0x70);
  for (int r = 1; r <= 23; ++r) {
    for (int c = 0; c < kColumns; ++c) Set(page, r, c, ' ', 0x1F);
    Set(page, r, 0, 0xB3, 0x1F);
    Set(page, r, kColumns - 1, 0xB3, 0x1F);
    int line = first + r - 1;
    if (line % 7 == 3) continue;  // an empty line between paragraphs
    std::string text = "Zeile " + std::to_string(line) + ": Die Vokabeln werden in fünf Fächern gelernt."_cp;
    int length = std::min<int>(static_cast<int>(text.size()) + line % 13, kColumns - 4);
    for (int i = 0; i < length; ++i)
      Set(page, r, 2 + i, i < static_cast<int>(text.size()) ? text[i] : '.', line % 5 == 0 ? 0x1E : 0x1F);
  }
  std::string keys = " Bild, Pos1, Ende, Esc: zurück"_cp;
  for (int c = 0; c < kColumns; ++c) Set(page, 24, c, c < static_cast<int>(keys.size()) ? keys[c] : ' ', 0x30);
  return page;
}

}  // namespace vt_test
