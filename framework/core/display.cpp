/*
 * Draws the 80 x 25 screen in one of two ways: DisplayMode 0 sends ANSI sequences and text to
 * standard output and keeps a copy of the cells in ShadowBuffer, while modes 1 and 2 write the
 * cells straight into a console page. Both work on gDisplay, which holds the cursor, the current
 * colour and the buffer that StoreCell writes to. At start-up SelectDisplayMode comes before
 * SelectSink, which derives buffer and sink from the mode. Positioned drawing then branches on the
 * mode, the console stream on the sink.
 */
#include "framework/core/display.h"

#include <algorithm>

#include "framework/core/colors.h"
#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "platform/cp437.h"

DisplayState gDisplay;

namespace {

platform::Console& Con() { return platform::Current(); }

// PC colours have blue in bit 0 and red in bit 2, ANSI colours the reverse. So 1 (blue) becomes 4
// and 4 (red) becomes 1, while 2 and 5 stay.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The attribute byte holds the background in its upper four bits: 15 on 4 gives 4 * 16 + 15 = 79.
void SetCurrent(int fg, int bg) {
  gDisplay.fg = fg & 15;
  gDisplay.bg = bg & 15;
  gDisplay.attr = static_cast<std::uint8_t>(gDisplay.bg * 16 + gDisplay.fg);
}

void MoveCursor(int row, int col) {
  gDisplay.row = row;
  gDisplay.col = col;
}

int CellIndex() { return gDisplay.row * platform::kColumns + gDisplay.col; }

// A cell is two bytes, the character and then its attribute, which is always the current one.
void StoreCell(int index, char c) {
  if (index < 0 || index >= platform::kCells) return;  // never beyond the 2000 cells
  gDisplay.ScreenBuffer[2 * index] = static_cast<std::uint8_t>(c);
  gDisplay.ScreenBuffer[2 * index + 1] = gDisplay.attr;
}

void ScrollUp() {
  std::uint8_t* b = gDisplay.ScreenBuffer;
  // The ranges overlap, which std::copy allows here because the target starts before the source.
  std::copy(b + 2 * platform::kColumns, b + 2 * platform::kCells, b);
  for (int c = 0; c < platform::kColumns; ++c) StoreCell(24 * platform::kColumns + c, ' ');
}

// Called after every single step to a new row, so scrolling by one row is enough.
void ScrollIfBelow() {
  if (gDisplay.row > 24) {
    gDisplay.row = 24;
    ScrollUp();
  }
}

// A character at the cursor; the cursor moves on, to the next row after the
// last column.
void SinkGlyph(char c) {
  StoreCell(CellIndex(), c);
  if (++gDisplay.col > 79) {
    gDisplay.col = 0;
    ++gDisplay.row;
  }
  ScrollIfBelow();
}

// The bookkeeping of the video sink, also done by the terminal sink.
void SinkChar(char c) {
  // The step to the next row hangs on 13 alone, so the "\r\n" of ConsoleWriteLn moves down one
  // row, not two.
  if (c == 10) {
    gDisplay.col = 0;
    return;
  }
  if (c == 13) {
    gDisplay.col = 0;
    ++gDisplay.row;
    ScrollIfBelow();
  } else {
    SinkGlyph(c);
  }
}

// The blanks take the current attribute, so callers set the colour first.
void FillScreen() {
  for (int i = 0; i < platform::kCells; ++i) StoreCell(i, ' ');
  MoveCursor(0, 0);
}

void Clear() {
  if (gDisplay.DisplayMode == 0) StdOut("\x1b[2J");
  FillScreen();
}

}  // namespace

void ResetDisplay() {
  gDisplay = DisplayState{};
  // The assignment has just set the pointer to null; it must point into gDisplay's own buffer
  // before anything is drawn.
  gDisplay.ScreenBuffer = gDisplay.ShadowBuffer.data();
}

void StdOut(std::string_view bytes) { Con().WriteOutput(bytes); }

// Starts from ANSI with colour, lets the video mode replace that, and then the command-line words.
// The words apply in order, so a later one wins.
void SelectDisplayMode() {
  gDisplay.DisplayMode = 0;
  gDisplay.ColorOn = true;
  gDisplay.BiosIncompatible = Con().BiosVectorsShared();
  if (!gDisplay.BiosIncompatible) {
    int mode = Con().VideoMode();
    if (mode == 2 || mode == 3) {
      gDisplay.DisplayMode = 2;
      gDisplay.ColorOn = true;
    } else if (mode == 7) {
      gDisplay.DisplayMode = 1;
      gDisplay.ColorOn = false;
    }
    HideCursor();
  }
  for (const std::string& arg : gStartup.args) {
    // Case and one leading slash do not matter: "/co80" counts as CO80. Words that match nothing
    // are passed over.
    std::string w = UpperText(arg);
    if (!w.empty() && w[0] == '/') w.erase(0, 1);
    if (w == "ANSI") { gDisplay.DisplayMode = 0; gDisplay.ColorOn = true; }
    else if (w == "BW80" || w == "MO80") { gDisplay.DisplayMode = 1; gDisplay.ColorOn = false; }
    else if (w == "CO80") { gDisplay.DisplayMode = 2; gDisplay.ColorOn = true; }
    else if (w == "WIN") { gDisplay.DisplayMode = 0; gDisplay.ColorOn = false; }
    else if (w == "COLOR") gDisplay.ColorOn = true;
    else if (w == "MONO") gDisplay.ColorOn = false;
  }
}

void SelectSink() {
  // 2000 cells of two bytes are booked once; the flag keeps a second call from booking them again.
  if (!gDisplay.shadowTaken) {
    Con().Memory().Take(4000);
    gDisplay.shadowTaken = true;
  }
  if (gDisplay.DisplayMode == 0) {
    gDisplay.sink = Sink::Terminal;
    gDisplay.ScreenBuffer = gDisplay.ShadowBuffer.data();
  } else {
    gDisplay.sink = Sink::Video;
    gDisplay.ScreenBuffer = Con().Page(0).data();
  }
}

void GotoRowCol(int row, int col) {
  // Rows and columns count from 0 here but from 1 in the ANSI sequence: (0, 0) is sent as "1;1".
  MoveCursor(row, col);
  if (gDisplay.DisplayMode == 0)
    StdOut("\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "f");
}

// Leaves the cursor at the start of the text, not behind it. Nothing scrolls: cells past column 79
// run on into the next row, and those past the last cell are dropped.
void WriteAt(int row, int col, std::string_view text) {
  if (gDisplay.DisplayMode == 0) {
    GotoRowCol(row, col);
    StdOut(text);
  } else {
    MoveCursor(row, col);
  }
  int index = CellIndex();
  for (char c : text) StoreCell(index++, c);
  if (gDisplay.DisplayMode == 0)
    GotoRowCol(row, col);
  else
    MoveCursor(row, col);
}

void SetColorPair(int fg, int bg) {
  fg &= 15;
  bg &= 15;
  if (gDisplay.ColorOn) {
    if (gDisplay.DisplayMode == 0) {
      // ANSI mode has only eight colours here, so the brightness bit is lost: 14 on 4 becomes 6 on
      // 4 and is sent as "33;41". gDisplay then holds the ANSI numbers.
      int f = kAnsiOf[fg & 7], b = kAnsiOf[bg & 7];
      SetCurrent(f, b);
      StdOut("\x1b[3" + std::to_string(f) + ";4" + std::to_string(b) + "m");
    } else {
      SetCurrent(fg, bg);
    }
    return;
  }
  // Without colour only the order of the two numbers counts: a smaller background gives normal
  // text, a larger one inverse, and equal numbers hide the text.
  int mf = 0, mb = 0;
  const char* seq = "\x1b[8m";
  if (bg < fg) { mf = 7; mb = 0; seq = "\x1b[0m"; }
  else if (bg > fg) { mf = 0; mb = 7; seq = "\x1b[0;7m"; }
  if (gDisplay.DisplayMode == 0)
    StdOut(seq);
  else
    SetCurrent(mf, mb);
}

void SetColor(int index) {
  // A number outside the table falls back to role 0.
  if (index < 0 || index >= kColorRows) index = 0;
  const ColorRow& r = gColors.table[static_cast<std::size_t>(index)];
  if (!gDisplay.ColorOn)
    SetColorPair(r.monoFg, r.monoBg);
  else if (gDisplay.DisplayMode == 2)
    SetColorPair(r.directFg, r.directBg);
  else
    SetColorPair(r.secondFg, r.secondBg);
}

void ClearScreen() {
  SetColor(gColors.ColorVariant + 1);
  Clear();
}

void ClearScreenPair(int fg, int bg) {
  if (gDisplay.DisplayMode == 0)
    SetColorPair(fg, bg);
  else
    SetCurrent(fg, bg);
  Clear();
  // Erasing does not move the terminal's cursor, so it is sent home explicitly.
  GotoRowCol(0, 0);
}

void ClearScreenColor(int index) {
  SetColor(index);
  Clear();
  GotoRowCol(0, 0);
}

void TitleScreen(int titleIndex, int screenIndex, std::string_view title) {
  ClearScreenColor(screenIndex);
  SetColor(titleIndex);
  WriteAt(0, 0, Spaces(80));
  // Centres the title: 20 characters start at column 30.
  WriteAt(0, (80 - static_cast<int>(title.size())) / 2, title);
  GotoRowCol(1, 0);
  SetColor(screenIndex);
}

// Outside mode 2 there is no hidden page, and drawing stays visible as it happens.
void BeginOffscreen() {
  if (gDisplay.DisplayMode != 2) return;
  gDisplay.ScreenBuffer = Con().Page(1).data();
}

void ShowOffscreen() {
  if (gDisplay.DisplayMode != 2) return;
  platform::TextPage& visible = Con().Page(0);
  std::copy(gDisplay.ScreenBuffer, gDisplay.ScreenBuffer + visible.size(), visible.begin());
  gDisplay.ScreenBuffer = visible.data();
}

void Beep() { Con().Beep(); }

// Bit 5 of the start line switches the text cursor off on PC display adapters.
void HideCursor() { Con().SetCursorShape(0x20, 0x20); }

void RestoreCursor() {
  if (gDisplay.ColorOn)
    Con().SetCursorShape(11, 12);
  else
    Con().SetCursorShape(6, 7);
}

void PresentScreen() { Con().Present(); }

void RestoreScreen() {
  if (gDisplay.DisplayMode == 0) {
    StdOut("\x1b[0m\x1b[2J");
  } else {
    SetCurrent(7, 0);
    FillScreen();
  }
  // The same condition under which SelectDisplayMode hid the cursor.
  if (!gDisplay.BiosIncompatible) RestoreCursor();
}

void ConsoleWrite(std::string_view text) {
  switch (gDisplay.sink) {
    case Sink::Plain:
      StdOut(text);
      break;
    case Sink::Video:
      for (char c : text) SinkChar(c);
      break;
    case Sink::Terminal:
      for (char c : text) {
        // Each byte goes to the terminal and into the cell copy in turn, which keeps the two in
        // step.
        StdOut(std::string_view(&c, 1));
        SinkChar(c);
      }
      break;
  }
}

void ConsoleWriteText(std::string_view text) {
  switch (gDisplay.sink) {
    case Sink::Plain:
    case Sink::Terminal:
      for (char c : text) {
        // The plain stream has no glyphs for the codes it keeps as controls.
        const bool control = platform::IsPlainControl(static_cast<std::uint8_t>(c));
        StdOut(control ? std::string_view(" ") : std::string_view(&c, 1));
        // The cell copy keeps the real code even where the terminal was sent a blank.
        if (gDisplay.sink == Sink::Terminal) SinkGlyph(c);
      }
      break;
    case Sink::Video:
      for (char c : text) SinkGlyph(c);
      break;
  }
}

void ConsoleWriteLn(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}
