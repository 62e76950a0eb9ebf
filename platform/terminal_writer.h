// Draws the text page on a terminal. The writer keeps a copy of what the
// terminal shows and sends only what differs, in as few bytes as the terminal
// allows: rows that moved up or down as a whole are scrolled by the terminal,
// runs of blanks in one background are erased, and each cursor move takes the
// shortest of its absolute, relative and carriage-return forms. Every glyph is
// the cell's code page 437 character in the terminal's code set, so that no
// byte of the page ever reaches the terminal as a control character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_charset.h"

namespace platform {

// How attributes are shown.
enum class ColorDepth {
  kMonochrome,  // the four looks of a monochrome display: normal, bright, inverse, invisible
  kEight,       // 8 colours: bright foregrounds as bold, bright backgrounds lose brightness
  kSixteen,     // the 16 indexed colours (bright ones as 90-97 and 100-107)
};

class TerminalWriter {
 public:
  explicit TerminalWriter(ColorDepth depth, FrameCapabilities caps = {}, CharsetEncoder charset = {})
      : depth_(depth), caps_(caps), charset_(std::move(charset)) {}

  // The bytes that make a terminal of rows x columns show the top-left cells
  // of the page (at most 25 x 80), given what the previous frames showed.
  // Empty when nothing changed.
  std::string Frame(const TextPage& page, int rows, int columns);

  // What the terminal shows is not known any more (first frame, picture shown,
  // size changed, other output written): the next frame clears the terminal
  // and draws every cell.
  void Invalidate() { valid_ = false; }

  ColorDepth Depth() const { return depth_; }
  // The encoder of the terminal's code set.
  const CharsetEncoder& Charset() const { return charset_; }

 private:
  static constexpr std::int16_t kUnknown = -1;  // a cell or pen the writer does not know

  // A cell as it is drawn: its glyph and the pen (the attribute reduced to
  // what this depth shows).
  struct Cell {
    std::uint8_t glyph = 0;
    std::int16_t pen = kUnknown;
    std::int16_t background = 0;  // of the pen: all a blank shows
  };
  using Cells = std::array<Cell, kCells>;
  using RowSet = std::array<bool, kRows>;
  enum class Shift { kUnknown, kOff, kOn };

  // What the terminal shows and where its cursor and pen are.
  struct Terminal {
    Cells cells{};
    std::int16_t pen = kUnknown;
    bool rowKnown = false;  // false after a scroll region change or an unknown start
    bool columnKnown = false;  // false also while a write at the last column waits to wrap
    int row = 0;
    int column = 0;
    // Whether the terminal is in its line-drawing set. Not known at the start,
    // and not after a pen change either: an SGR reset leaves the set alone on
    // some terminals and resets it on others.
    Shift shift = Shift::kUnknown;
    std::int16_t shiftPen = kUnknown;  // the pen when shift was last known
  };

  // The frame's geometry: the terminal's size and the part of the page shown.
  struct Area {
    int terminalRows, terminalColumns;
    int rows, columns;
    bool exact;  // the terminal is no larger than the part shown
  };

  // A block of rows the terminal moves: rows top..bottom, by `by` rows (up
  // when positive).
  struct Scroll {
    int top, bottom, by;
  };

  std::int16_t PenOf(std::uint8_t attr) const;
  int BackgroundOf(std::int16_t pen) const;
  Cell CellOf(std::uint8_t glyph, std::int16_t pen) const {
    return {glyph, pen, static_cast<std::int16_t>(BackgroundOf(pen))};
  }
  // Blanks look alike in every foreground; anything else must match exactly.
  static bool Looks(const Cell& shown, const Cell& wanted) {
    if (shown.pen == kUnknown) return false;
    if (shown.glyph == ' ' && wanted.glyph == ' ') return shown.background == wanted.background;
    return shown.glyph == wanted.glyph && shown.pen == wanted.pen;
  }
  bool ErasesTo(std::int16_t pen) const;

  void ClearAll(std::string& out, Terminal& t, const Cells& want, const Area& area) const;
  void ScrollRows(std::string& out, Terminal& t, const Scroll& s, const Area& area) const;
  void DrawRow(std::string& out, Terminal& t, const Cells& want, const Area& area, int row) const;
  void SetPen(std::string& out, Terminal& t, std::int16_t pen) const;
  // Whether the current pen already shows the cell as wanted.
  bool PenShows(const Terminal& t, const Cell& wanted) const;
  void PenFor(std::string& out, Terminal& t, const Cell& wanted) const;
  void MoveTo(std::string& out, Terminal& t, const Cells& want, const Area& area, int row, int column) const;
  std::optional<std::string> Horizontal(const Terminal& t, const Cells& want, int row, int from, int to) const;
  // The blocks of rows that moved between what the terminal shows and the
  // new frame, largest first.
  std::vector<Scroll> FindScrolls(const Terminal& t, const Cells& want, const Area& area, const RowSet& same) const;
  // The frame's bytes after these scrolls, with t brought up to date; rows
  // in `same` are as the last frame left them.
  std::string Render(Terminal& t, const Cells& want, const Area& area, const RowSet& same,
                     const std::vector<Scroll>& scrolls) const;
  // The one place where a glyph becomes bytes: in the terminal's code set,
  // switching to or from the line-drawing set as the glyph needs.
  void EmitGlyph(std::string& out, Terminal& t, std::uint8_t glyph) const;
  // True when a printable ASCII byte sent now shows as itself.
  bool InNormalSet(const Terminal& t) const {
    return !charset_.UsesLineDrawing() || (t.shift == Shift::kOff && t.shiftPen == t.pen);
  }

  ColorDepth depth_;
  FrameCapabilities caps_;
  CharsetEncoder charset_;
  Terminal shown_{};
  bool valid_ = false;
  TextPage lastPage_{};  // the page of the last frame, and the terminal size then
  int lastRows_ = 0;
  int lastColumns_ = 0;
};

// Writes all bytes to the descriptor, retrying short writes and interrupted
// calls. False when the terminal takes no more (closed, hung up).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace platform
