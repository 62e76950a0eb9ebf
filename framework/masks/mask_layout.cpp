// Layout and drawing: the window is as wide as its widest line, centred unless
// the caller placed it, framed in the style of the display.
#include <algorithm>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"

namespace {

constexpr int kMaxWidth = 80;
constexpr int kMaxBodyLines = 22;
constexpr char kColorChange = 27;

// Writes the part of text that lies on the screen: a frame of a window 79 or
// 80 wide lies partly beyond the screen's edges and is cut off there.
void WriteOnScreen(int row, int col, std::string_view text) {
  if (row < 0 || row > 24) return;
  if (col < 0) {
    // A text at column -1 loses its first character and starts at column 0; one that ends left of
    // the screen is not written at all.
    if (-col >= static_cast<int>(text.size())) return;
    text.remove_prefix(static_cast<std::size_t>(-col));
    col = 0;
  }
  if (col > 79) return;
  WriteAt(row, col, text.substr(0, static_cast<std::size_t>(80 - col)));
}

}  // namespace

// LaidOut is reset only by Open, so all lines have to be added before the first Show, Display or
// Edit; later ones would be neither measured nor padded. Both errors return before any line or
// position has been changed.
void Mask::Layout() {
  if (LaidOut) return;
  int width = 0;
  for (int i = 0; i <= LineCount; ++i) width = std::max(width, Lines[static_cast<std::size_t>(i)].VisibleLength);
  if (width > kMaxWidth) {
    RecordError(mask_error::TooWide, std::to_string(width));
    return;
  }
  if (LineCount > kMaxBodyLines) {
    RecordError(mask_error::TooHigh, std::to_string(LineCount));
    return;
  }
  WindowWidth = width;
  for (int i = 1; i <= LineCount; ++i) {
    MaskLine& line = Lines[static_cast<std::size_t>(i)];
    // The padding is worked out from VisibleLength because Text also holds two bytes for each
    // colour change. A 12-byte text with one change shows 10 characters and gets 10 blanks in a
    // window 20 wide.
    line.Text += Spaces(width - line.VisibleLength);
    line.VisibleLength = width;
  }
  if (Col == 0) Col = (80 - width) / 2;
  // Five body lines give row 9 for the title, 10 to 14 for the body and 15 for the lower edge. The
  // maximum of 22 gives title row 1 and lower edge 24, the last row WriteOnScreen accepts.
  if (Row == 0) Row = (24 - LineCount) / 2;

  MaskLine& title = Lines[0];
  // The title's own leading colour also has to apply to the blanks put in front of it below, so it
  // becomes the start colour.
  if (title.Text.size() >= 2 && title.Text[0] == kColorChange)
    title.StartColor = static_cast<unsigned char>(title.Text[1]);
  // An odd remainder goes to the right: a title of 25 characters in a width of 30 gets 2 blanks in
  // front and 3 behind.
  const int shift = (width - title.VisibleLength) / 2;
  title.Text = Spaces(shift) + title.Text + Spaces(width - title.VisibleLength - shift);
  title.VisibleLength = width;
  for (int i = 1; i <= FieldCount; ++i) {
    MaskField& f = Fields[static_cast<std::size_t>(i)];
    // Body lines are padded only at the end, so just the fields in the title move.
    if (f.Line == 0) f.Column += shift;
  }
  LaidOut = true;
}

void Mask::DrawFrame() {
  const int bottom = Row + LineCount + 1;
  if (!gDisplay.ColorOn) {
    SetColor(7);
    WriteOnScreen(Row, Col - 1, "╔"_cp + Replicate(WindowWidth, "═"_cp[0]) + "╗"_cp);
    for (int r = Row + 1; r <= Row + LineCount; ++r)
      WriteOnScreen(r, Col - 1, "║"_cp + Spaces(WindowWidth) + "║"_cp);
    WriteOnScreen(bottom, Col - 1, "╚"_cp + Replicate(WindowWidth, "═"_cp[0]) + "╝"_cp);
  } else {
    SetColor(4);
    WriteOnScreen(Row, Col - 1, "▄"_cp);
    for (int r = Row + 1; r <= Row + LineCount; ++r) WriteOnScreen(r, Col - 1, "█"_cp);
    WriteOnScreen(bottom, Col - 1, Replicate(WindowWidth, "▀"_cp[0]));
  }
  // The lines are drawn after the frame and cover its inside; the title, padded to the full width,
  // replaces the upper edge between the corners.
  for (int i = 0; i <= LineCount; ++i) {
    const MaskLine& line = Lines[static_cast<std::size_t>(i)];
    const std::string_view text = line.Text;
    SetColor(line.StartColor);
    int col = Col;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t change = std::min(text.find(kColorChange, at), text.size());
      WriteOnScreen(Row + i, col, text.substr(at, change - at));
      // The escape character and its colour byte take up no screen column, so only the written
      // characters count.
      col += static_cast<int>(change - at);
      if (change + 1 >= text.size()) break;  // no colour byte behind a cut-off change
      SetColor(static_cast<unsigned char>(text[change + 1]));
      at = change + 2;
    }
  }
}

void Mask::DrawField(int i) {
  const MaskField& f = Fields[static_cast<std::size_t>(i)];
  GotoRowCol(Row + LineCount + 1, Col);
  SetColor(f.DoneColor);
  std::string text = VD_GET(SlotDesc(f.Var), f.Index);
  // Cutting the value keeps it from running over the text that follows the field in its line.
  if (f.FixedWidth != 0) text = LeftPart(text, f.FixedWidth);
  WriteOnScreen(Row + f.Line, Col + f.Column - 1, text);
}
