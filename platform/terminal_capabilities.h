// What the terminal's terminfo entry says, read once when the terminal is set
// up. Kept apart because the terminfo header defines many short macro names.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct TerminalCapabilities {
  std::string enterScreen;  // smcup: the alternate screen
  std::string leaveScreen;  // rmcup
  std::string hideCursor;   // civis
  std::string showCursor;   // cnorm
  int colors = 0;           // 0 when the terminal shows none
  // The terminal's key strings and the DOS key each stands for.
  std::vector<std::pair<std::string, std::string>> keys;
};

// The entry of $TERM for the terminal on fd; the common xterm sequences where
// there is no entry or it lacks one.
TerminalCapabilities ReadTerminalCapabilities(int fd);

}  // namespace platform
