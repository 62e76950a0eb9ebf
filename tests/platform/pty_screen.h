// Runs a program on a pseudo-terminal and reads its screen through a real
// terminal emulator (libvterm), for end-to-end tests of the terminal console
// and of the whole program. Every wait has a timeout, so a test never hangs.
//
//   vt_test::PtyScreen pty({.argv = {VT_BINARY_DIR "/vokabeltrainer"}, .workingDir = dir});
//   ASSERT_TRUE(pty.WaitForText("Hauptmenü"));
//   pty.Send("\x1b");
//   EXPECT_EQ(pty.WaitExit(), 0);
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace vt_test {

// Generous, so that a slow or loaded machine never fails a test by timing.
constexpr std::chrono::milliseconds kDefaultTimeout{10000};

struct CellColor {
  bool isDefault = true;  // the terminal's default colour, no colour set
  bool indexed = false;   // one of the 256 indexed colours
  int index = -1;
  int red = 0, green = 0, blue = 0;  // when set as 24-bit colour
};

// A terminal emulator fed with bytes: UTF-8, or for a Latin-1 terminal each
// byte one character.
class VirtualScreen {
 public:
  VirtualScreen(int rows, int columns, bool latin1 = false);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  void Feed(std::string_view bytes);
  void Resize(int rows, int columns);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Row r as UTF-8, every column (blank cells as spaces).
  std::string Row(int r) const;
  // All rows joined by '\n' (for failure messages).
  std::string Text() const;
  std::string CellText(int r, int c) const;
  CellColor Foreground(int r, int c) const;
  CellColor Background(int r, int c) const;
  bool Bold(int r, int c) const;
  bool Reverse(int r, int c) const;
  bool CursorVisible() const { return cursorVisible_; }
  bool AltScreen() const { return altScreen_; }
  // What the emulated terminal answered to queries, taken out.
  std::string TakeReplies();

 private:
  friend struct VirtualScreenCallbacks;

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_;
  int columns_;
  bool latin1_;
  bool cursorVisible_ = true;
  bool altScreen_ = false;
  std::string replies_;
};

struct PtyOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  // "NAME=value" to set, "NAME" to remove. The program gets this process's
  // environment with TERM=xterm-256color, LANG=C.UTF-8 (the emulator's code
  // set) and without NO_COLOR, COLORTERM, ESCDELAY, LC_ALL, LC_CTYPE,
  // LC_MESSAGES and LANGUAGE (so its messages are English), and then these
  // changes.
  std::vector<std::string> env;
  std::string workingDir;  // empty: this process's
  int rows = 25;
  int columns = 80;
  bool latin1 = false;  // the emulated terminal speaks Latin-1 instead of UTF-8
  // A file-size limit in bytes (RLIMIT_FSIZE) for the program only; 0: none.
  long fileSizeLimit = 0;
  // The emulated terminal answers the kitty keyboard protocol's query
  // (CSI ? u) as kitty does; libvterm itself does not know the protocol.
  bool kittyKeyboard = false;
};

class PtyScreen {
 public:
  // Starts the program; throws std::runtime_error when it cannot.
  explicit PtyScreen(const PtyOptions& options);
  // A program still running is killed.
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  // Bytes as typed on the terminal's keyboard. Bytes after a lone ESC are
  // typed once the program has taken it for the ESC key, not as the start of
  // a longer key.
  void Send(std::string_view bytes);
  // Reads what the program writes, for the given time.
  void Pump(std::chrono::milliseconds duration);
  // Reads until the predicate holds (true) or the timeout passes (false).
  // Either answer carries the screen as it then was, for failure messages.
  testing::AssertionResult WaitUntil(const std::function<bool(const VirtualScreen&)>& holds,
                                     std::chrono::milliseconds timeout = kDefaultTimeout);
  // Until the UTF-8 text shows anywhere on the screen.
  testing::AssertionResult WaitForText(std::string_view utf8,
                                       std::chrono::milliseconds timeout = kDefaultTimeout);
  // Until everything the program wrote contains these bytes.
  testing::AssertionResult WaitForOutput(std::string_view bytes,
                                         std::chrono::milliseconds timeout = kDefaultTimeout);
  // Reads until the program has read all that was sent, waits for input with
  // no end set to its wait, and all it wrote has been read; or until it has
  // ended. A screen taken then is whole: the terminal hands over a
  // large frame in parts, and a wait for its first rows can end before its
  // last rows have come.
  testing::AssertionResult WaitForRest(std::chrono::milliseconds timeout = kDefaultTimeout);

  const VirtualScreen& Screen() const { return screen_; }
  VirtualScreen& Screen() { return screen_; }
  // Every byte the program wrote, in order.
  const std::string& Output() const { return output_; }
  // Changes the terminal's size (the program gets SIGWINCH).
  void Resize(int rows, int columns);
  void Signal(int sig);
  // Closes the terminal, as its window is closed: the program's reads end
  // and it gets SIGHUP. Nothing more can be sent or read.
  void CloseTerminal();
  pid_t Pid() const { return pid_; }
  // The terminal's modes as they are now.
  termios Modes() const;

  // Waits for the program's end: its exit code, or 128 + the signal that ended
  // it; nothing when it still runs after the timeout. Reads its output meanwhile.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = kDefaultTimeout);

 private:
  // Reads what is there, waiting at most waitMs; false when nothing more can come.
  bool ReadOnce(int waitMs);
  // Whether typed bytes wait on the program's side, not yet read by it.
  bool InputPending() const;
  // Bytes to the program, at once.
  void Write(std::string_view bytes);
  // One read of what is there, without waiting: the count of bytes taken, 0
  // when none, -1 when nothing more can come.
  int ReadNow();
  bool Reap(bool wait);

  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> exit_;
  bool closed_ = false;
  bool escapeLast_ = false;  // the last bytes sent ended with ESC
  VirtualScreen screen_;
  std::string output_;
  bool kittyKeyboard_ = false;
};

}  // namespace vt_test
