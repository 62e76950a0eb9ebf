/*
 * Draws framed windows and message boxes as character cells, clipped to 25 rows and 80 columns.
 * The ShowMessage variants clear the screen and hand a backslash-separated text to MessageBox,
 * which sizes the box and lets DrawWindow paint the frame before the lines go into it. A row or
 * column of 0 asks for centring in both. DrawWindow ends with colour 7 set, which the message
 * lines then use.
 */
#include "framework/core/windows.h"

#include <vector>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"

namespace {

// Writes text at (row, col) but only the cells that lie on the screen: a window
// that does not fit is clipped at the screen's edges.
void WriteClipped(int row, int col, std::string_view text) {
  if (row < 0 || row > 24) return;
  int from = 0;
  // At col -2 the first two characters are dropped and the rest starts at column 0.
  if (col < 0) {
    from = -col;
    col = 0;
  }
  if (from >= static_cast<int>(text.size()) || col > 79) return;
  std::string_view part = text.substr(static_cast<std::size_t>(from));
  if (col + static_cast<int>(part.size()) > 80) part = part.substr(0, static_cast<std::size_t>(80 - col));
  WriteAt(row, col, part);
}

std::string Repeat(int n, char c) { return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string(); }

}  // namespace

void DrawWindow(int col, int row, int width, int height, int /*style*/, std::string_view title) {
  const int titleLength = static_cast<int>(title.size());
  if (height == 0) height = 1;
  if (width == 0) width = titleLength + 4;
  if (col == 0) col = (80 - width) / 2;
  if (row == 0) row = (24 - height) / 2;

  if (gDisplay.ColorOn) {
    int pad = (width - titleLength) / 2;
    // The right padding has two spare blanks, so the cut to width still fills the bar when the
    // division rounds down: width 20 and a 5-letter title give 7 + 5 + 9 = 21 cells, cut to 20.
    std::string bar = LeftPart(Repeat(pad, ' ') + std::string(title) + Repeat(pad + 2, ' '), width);
    const int frame = gColors.ColorVariant + 4;
    SetColor(frame);
    WriteClipped(row, col, "\xdc");
    SetColor(8);
    WriteClipped(row, col + 1, bar);
    for (int r = row + 1; r <= row + height; ++r) {
      SetColor(frame);
      WriteClipped(r, col, "\xdb");
      SetColor(7);
      WriteClipped(r, col + 1, Repeat(width, ' '));
    }
    SetColor(frame);
    WriteClipped(row + height + 1, col, Repeat(width, '\xdf'));
  } else {
    int pad = (width - titleLength) / 2;
    if (pad > 1) --pad;
    std::string top = LeftPart(Repeat(pad, '\xcd') + " " + std::string(title) + " " + Repeat(pad + 2, '\xcd'), width);
    SetColor(7);
    WriteClipped(row, col, "\xc9" + top + "\xbb");
    for (int r = row + 1; r <= row + height; ++r) WriteClipped(r, col, "\xba" + Repeat(width, ' ') + "\xba");
    WriteClipped(row + height + 1, col, "\xc8" + Repeat(width, '\xcd') + "\xbc");
  }
  GotoRowCol(0, 0);
  SetColor(7);
}

void MessageBox(int row, int col, int style, std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t bs = text.find('\\', start);
    if (bs == std::string_view::npos) break;  // whatever follows the last backslash is ignored
    parts.push_back(LeftPart(text.substr(start, bs - start), 80));
    start = bs + 1;
    if (parts.size() == 11) break;  // the title and at most 10 lines
  }
  const int n = static_cast<int>(parts.size()) - 1;
  // A title needs at least one finished line after it; otherwise no box is drawn.
  if (n < 1) return;
  int m = 16;
  for (const std::string& p : parts) m = std::max(m, static_cast<int>(p.size()));
  const int width = m + 4;
  if (col == 0) col = (80 - width) / 2;
  // Lines sit on every second row: 3 lines give row 8 and height 7, with text on rows 10, 12 and
  // 14 and the bottom edge on row 16.
  if (row == 0) row = (23 - 2 * n) / 2;
  DrawWindow(col, row, width, 2 * n + 1, style, parts[0]);
  for (int k = 1; k <= n; ++k) WriteClipped(row + 2 * k, col + 3, parts[static_cast<std::size_t>(k)]);
  GotoRowCol(0, 0);
}

void ShowMessage(std::string_view text) {
  ClearScreen();
  MessageBox(0, 0, 0, text);
}

void ShowMessageAndWait(std::string_view text) {
  ShowMessage(text);
  WaitKey();
}

void ShowMessageNow(std::string_view text) {
  ShowMessage(text);
  PresentScreen();
}
