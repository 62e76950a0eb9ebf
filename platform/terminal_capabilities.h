// What the terminal's terminfo entry says, read once when the terminal is set
// up. Kept apart because the terminfo header defines many short macro names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/terminal_charset.h"

namespace platform {

// What the frame writer may use besides absolute cursor moves, carriage
// return and plain glyphs. Each is set only when the entry has the capability
// in the ANSI form the writer sends; without it the writer falls back to
// drawing blanks, redrawing rows and absolute moves.
struct FrameCapabilities {
  bool eraseChars = false;       // ech: CSI n X
  bool eraseLine = false;        // el: CSI K
  bool backColorErase = false;   // bce: erased cells take the current background
  bool scrollRegion = false;     // csr, ind (LF) and ri (ESC M)
  bool insertDeleteLines = false;  // il and dl: CSI n L, CSI n M
  bool columnAddress = false;    // hpa: CSI n G
  bool relativeMoves = false;    // cuu, cud, cuf, cub: CSI n A/B/C/D
  bool backspace = false;        // cub1: BS
  // Not from terminfo: the terminal's output modes turn LF into CR LF.
  bool newlineReturns = false;
};

struct TerminalCapabilities {
  std::string enterScreen;  // smcup: the alternate screen
  std::string leaveScreen;  // rmcup
  std::string hideCursor;   // civis
  std::string showCursor;   // cnorm
  int colors = 0;           // 0 when the terminal shows none
  // cup: the terminal can place its cursor. A terminal without it (TERM=dumb)
  // cannot show a full screen at all.
  bool cursorAddress = true;
  LineDrawing lineDrawing;  // acsc, smacs, rmacs, enacs
  FrameCapabilities frame;
  // The terminal's key strings and the DOS key each stands for.
  std::vector<std::pair<std::string, std::string>> keys;
};

// The entry of $TERM for the terminal on fd; the common xterm sequences where
// there is no entry or it lacks one.
TerminalCapabilities ReadTerminalCapabilities(int fd);
// The same for a named entry (term may be null or empty: no entry).
TerminalCapabilities ReadTerminalCapabilities(int fd, const char* term);

}  // namespace platform
