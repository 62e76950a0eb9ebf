// Draws the text page on a terminal. The writer keeps a copy of what the
// terminal shows and sends only the cells that differ: a cursor move where the
// next cell is not already under the cursor, a colour change where the colour
// differs, and the cell's glyph from the code page 437 table, so that no byte
// of the page ever reaches the terminal as a control character.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

// How attributes are shown.
enum class ColorDepth {
  kMonochrome,  // the four looks of a monochrome display: normal, bright, inverse, invisible
  kEight,       // 8 colours: bright foregrounds as bold, bright backgrounds lose brightness
  kSixteen,     // the 16 indexed colours (bright ones as 90-97 and 100-107)
};

class TerminalWriter {
 public:
  explicit TerminalWriter(ColorDepth depth) : depth_(depth) {}

  // The bytes that make the terminal show the top-left `rows` x `columns` cells
  // of the page (at most 25 x 80), given what the previous frames showed.
  // Empty when nothing changed.
  std::string Frame(const TextPage& page, int rows, int columns);

  // What the terminal shows is not known any more (first frame, picture shown,
  // size changed, other output written): the next frame clears the terminal
  // and draws every cell.
  void Invalidate() { valid_ = false; }

  ColorDepth Depth() const { return depth_; }

 private:
  // The pen a cell is drawn with: the attribute reduced to what this depth can
  // show, so that equal pens need no colour change.
  int PenOf(std::uint8_t attr) const;
  void SetPen(std::string& out, int pen);
  void MoveTo(std::string& out, const TextPage& page, int row, int column);

  ColorDepth depth_;
  TextPage shown_{};
  bool valid_ = false;
  int pen_ = -1;  // -1: not known
  bool cursorKnown_ = false;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

// Writes all bytes to the descriptor, retrying short writes and interrupted
// calls. False when the terminal takes no more (closed, hung up).
bool WriteAll(int fd, std::string_view bytes);

// Plain output (display mode 0, text before the screen is taken over) for the
// terminal: every CP437 byte as its glyph, except ESC, CR, LF, BEL and BS,
// which keep their meaning.
std::string PlainOutputToUtf8(std::string_view cp437);

}  // namespace platform
