/*
 * Drives a child process through the master side of a pseudo-terminal and mirrors what it prints
 * in a libvterm emulator. One function does the reading: it appends to the raw log, feeds the
 * emulator and writes the emulator's answers back to the child. No thread reads in the background,
 * so the screen moves on only while a call here waits, pumps or has to read to get its own bytes
 * through. The child's end is recorded once, and later waits and signals go by that record.
 */
#include "tests/platform/pty_screen.h"

#include "platform/cp437.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <vterm.h>

extern char** environ;

namespace vt_test {

struct VirtualScreenCallbacks {
  static int OnProperty(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VirtualScreen*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean != 0;
    return 1;
  }
  static void OnOutput(const char* bytes, std::size_t length, void* user) {
    static_cast<VirtualScreen*>(user)->replies_.append(bytes, length);
  }
};

namespace {

// Whether the process sleeps in a call that waits for input with no end set
// to the wait: a read, or a poll or select without a timeout (a wait for the
// terminal's answers or for the rest of a key has one). Where the kernel does
// not tell the call, any sleep counts.
bool WaitsForInput(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream syscall(proc + "/syscall");
  std::string call;
  if (syscall >> call) {
    if (call == "running") return false;
    char* end = nullptr;
    const long number = std::strtol(call.c_str(), &end, 10);
    if (*end == '\0') {
      std::vector<unsigned long> args;
      for (std::string arg; args.size() < 6 && syscall >> arg;) args.push_back(std::stoul(arg, nullptr, 16));
      // A process blocked outside a system call shows -1 with just two values after it, the stack
      // pointer and program counter, so it falls short of six and does not count as waiting.
      if (args.size() < 6) return false;
      if (number == SYS_read) return true;
      // The third argument of ppoll and the fifth of pselect6 point to the timeout; a null pointer
      // is a wait without end.
      if (number == SYS_ppoll) return args[2] == 0;
      if (number == SYS_pselect6) return args[4] == 0;
#ifdef SYS_poll
      // poll takes its timeout as an int, while the kernel shows the whole register: the cast
      // turns both 0xffffffff and 0xffffffffffffffff into -1.
      if (number == SYS_poll) return static_cast<int>(args[2]) == -1;
#endif
#ifdef SYS_select
      if (number == SYS_select) return args[4] == 0;
#endif
      return false;
    }
  }
  std::string stat;
  std::getline(std::ifstream(proc + "/stat"), stat);
  // The program name stands in parentheses and may itself hold spaces or a ')', so the last one is
  // sought: in "42 (my prog) S 1" it is at 11 and the state letter at 13.
  const std::size_t name = stat.rfind(')');
  return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'S';
}

const VTermScreenCallbacks kCallbacks = {
    nullptr, nullptr, nullptr, &VirtualScreenCallbacks::OnProperty, nullptr, nullptr, nullptr, nullptr,
};


VTermScreenCell CellAt(VTermScreen* screen, int r, int c) {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
  return cell;
}

// The numbers are filled even for a default colour, so isDefault has to be read before they say
// anything about what the program set.
CellColor ColorOf(const VTermColor& color, bool isDefault) {
  CellColor result;
  result.isDefault = isDefault;
  if (VTERM_COLOR_IS_INDEXED(&color)) {
    result.indexed = true;
    result.index = color.indexed.idx;
  } else {
    result.red = color.rgb.red;
    result.green = color.rgb.green;
    result.blue = color.rgb.blue;
  }
  return result;
}

}  // namespace

VirtualScreen::VirtualScreen(int rows, int columns, bool latin1)
    : rows_(rows), columns_(columns), latin1_(latin1) {
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);
  // libvterm keeps this object's address for its callbacks, so the object must not move while vt_
  // lives.
  vterm_output_set_callback(vt_, &VirtualScreenCallbacks::OnOutput, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_reset(screen_, 1);
}

VirtualScreen::~VirtualScreen() { vterm_free(vt_); }

void VirtualScreen::Feed(std::string_view bytes) {
  if (latin1_) {
    // The emulator reads UTF-8; a Latin-1 byte is the code point of its value.
    std::string utf8;
    for (unsigned char b : bytes) platform::AppendUtf8(utf8, b);
    vterm_input_write(vt_, utf8.data(), utf8.size());
  } else {
    vterm_input_write(vt_, bytes.data(), bytes.size());
  }
  vterm_screen_flush_damage(screen_);
}

void VirtualScreen::Resize(int rows, int columns) {
  // Row and Text loop to these bounds, so they have to follow the emulator's size.
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vt_, rows, columns);
}

std::string VirtualScreen::CellText(int r, int c) const {
  VTermScreenCell cell = CellAt(screen_, r, c);
  std::string s;
  // A cell can hold a base character with combining marks after it; a zero ends the list, and a
  // blank cell has none.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) platform::AppendUtf8(s, static_cast<char32_t>(cell.chars[i]));
  return s.empty() ? std::string(" ") : s;
}

std::string VirtualScreen::Row(int r) const {
  std::string s;
  for (int c = 0; c < columns_; ++c) s += CellText(r, c);
  return s;
}

std::string VirtualScreen::Text() const {
  std::string s;
  for (int r = 0; r < rows_; ++r) s += Row(r) + '\n';
  return s;
}

CellColor VirtualScreen::Foreground(int r, int c) const {
  VTermScreenCell cell = CellAt(screen_, r, c);
  return ColorOf(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
}

CellColor VirtualScreen::Background(int r, int c) const {
  VTermScreenCell cell = CellAt(screen_, r, c);
  return ColorOf(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
}

bool VirtualScreen::Bold(int r, int c) const { return CellAt(screen_, r, c).attrs.bold != 0; }
bool VirtualScreen::Reverse(int r, int c) const { return CellAt(screen_, r, c).attrs.reverse != 0; }

std::string VirtualScreen::TakeReplies() {
  std::string s;
  s.swap(replies_);
  return s;
}

PtyScreen::PtyScreen(const PtyOptions& options)
    : screen_(options.rows, options.columns, options.latin1), kittyKeyboard_(options.kittyKeyboard) {
  if (options.argv.empty()) throw std::runtime_error("no program to start");
  // Everything the child needs is built before the fork.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view v(*e);
    if (v.starts_with("TERM=") || v.starts_with("NO_COLOR=") || v.starts_with("COLORTERM=") ||
        v.starts_with("ESCDELAY=") || v.starts_with("LANG=") || v.starts_with("LC_ALL=") ||
        v.starts_with("LC_CTYPE=") || v.starts_with("LC_MESSAGES=") || v.starts_with("LANGUAGE="))
      continue;
    env.emplace_back(v);
  }
  env.emplace_back("TERM=xterm-256color");
  env.emplace_back("LANG=C.UTF-8");
  for (const std::string& change : options.env) {
    std::string name = change.substr(0, change.find('='));
    // The "=" is part of the comparison: a change to LANG drops "LANG=C.UTF-8" but leaves a
    // "LANGUAGE=" entry alone. As the old entry goes first, a name set twice keeps its last value.
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  // These arrays point into options.argv and env, so neither may change between here and execve.
  std::vector<char*> argv, envp;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    // The child leaves by _exit, which runs no exit handlers and flushes no stdio buffers copied
    // from the test process. Code 126 means that the set-up failed, 127 that execve did; WaitExit
    // hands them on like a program's own code.
    if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0) _exit(126);
    if (options.fileSizeLimit > 0) {
      rlimit limit{};
      if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
      limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Without O_NONBLOCK, ReadNow would hang when nothing is there, and Write could block while the
  // program itself is blocked on output nobody reads.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyScreen::~PtyScreen() {
  // Once exit_ is set the child has been reaped and its pid may belong to another process.
  // Otherwise the waitpid after the kill keeps a zombie from staying behind.
  if (!exit_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyScreen::Send(std::string_view bytes) {
  if (bytes.empty()) return;
  // A lone ESC is the ESC key only once no more bytes of a longer key have
  // come for a while: what follows it waits until the program has taken it.
  if (escapeLast_) (void)WaitForRest();
  // Longer input that ends in ESC counts too. Without the wait, "\x1b" followed by "[A" could
  // reach the program as the up arrow.
  escapeLast_ = bytes.back() == '\x1b';
  Write(bytes);
}

void PtyScreen::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      ReadOnce(1);  // the program may be waiting for us to read its output
    } else {
      return;
    }
  }
}

bool PtyScreen::ReadOnce(int waitMs) {
  if (closed_) return false;
  pollfd p{master_, POLLIN, 0};
  // True means just that more may come: a wait that ran out or was interrupted also gives it.
  if (poll(&p, 1, waitMs) <= 0) return true;
  return ReadNow() >= 0;
}

int PtyScreen::ReadNow() {
  if (closed_) return -1;
  char buffer[65536];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n > 0) {
    std::string_view bytes(buffer, static_cast<std::size_t>(n));
    constexpr std::string_view kKittyQuery = "\x1b[?u";
    // Goes back three bytes, so a four-byte query split between two reads is found and one already
    // answered is not: after 10 earlier bytes the search starts at 7, while a whole query among
    // them starts at 6 at the latest.
    std::size_t from = output_.size() < kKittyQuery.size() ? 0 : output_.size() - kKittyQuery.size() + 1;
    output_.append(bytes);
    screen_.Feed(bytes);
    std::string replies;
    for (std::size_t at = from; kittyKeyboard_ && (at = output_.find(kKittyQuery, at)) != std::string::npos;
         ++at)
      replies += "\x1b[?0u";  // no flags pushed yet
    // The emulator's answers go after the kitty one, so a program that ends its questions with one
    // that terminals commonly answer sees the kitty answer first.
    replies += screen_.TakeReplies();
    // Write may read again when the terminal is full, so this can nest; the bytes of this read are
    // in output_ and the emulator by then.
    if (!replies.empty()) Write(replies);
    return static_cast<int>(n);
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  closed_ = true;  // EIO: every end of the terminal's other side is closed
  return -1;
}

void PtyScreen::Pump(std::chrono::milliseconds duration) {
  auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    if (!ReadOnce(1)) return;
  }
}

testing::AssertionResult PtyScreen::WaitUntil(const std::function<bool(const VirtualScreen&)>& holds,
                                              std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  bool held;
  for (;;) {
    // Asked before the clock, so even a zero timeout tests the screen once.
    held = holds(screen_);
    if (held || std::chrono::steady_clock::now() >= end) break;
    if (!ReadOnce(1)) {
      held = holds(screen_);
      break;
    }
  }
  testing::AssertionResult result = held ? testing::AssertionSuccess() : testing::AssertionFailure();
  return result << (held ? "came" : "did not come") << " within " << timeout.count() << " ms; the screen:\n"
                << screen_.Text();
}

testing::AssertionResult PtyScreen::WaitForText(std::string_view utf8, std::chrono::milliseconds timeout) {
  // Rows are joined by line ends, so text that wraps onto the next row is not found.
  return WaitUntil([&](const VirtualScreen& s) { return s.Text().find(utf8) != std::string::npos; }, timeout)
         << "\n(waited for \"" << utf8 << "\")";
}

testing::AssertionResult PtyScreen::WaitForOutput(std::string_view bytes, std::chrono::milliseconds timeout) {
  // Searches from the start of the output, so bytes that came before this call count at once.
  return WaitUntil([&](const VirtualScreen&) { return output_.find(bytes) != std::string::npos; }, timeout);
}

testing::AssertionResult PtyScreen::WaitForRest(std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Asked in this order: all that was typed has been read by the program,
    // then it waits (so it went to wait after taking it), and then what it
    // wrote before is all handed over by the reads, as a read or poll that
    // finds nothing first lets the kernel pass on what is on its way.
    const bool waiting = Reap(false) || (!InputPending() && WaitsForInput(pid_));
    bool came = false;
    // Reading can also send answers to the program's queries, which is new input for it. A round
    // that brought bytes therefore settles nothing, and the questions are asked again.
    for (int n; (n = ReadNow()) != 0;) {
      if (n < 0) return testing::AssertionSuccess() << "the terminal is closed";
      came = true;
    }
    if (waiting && !came) return testing::AssertionSuccess() << "the program waits for input";
    if (std::chrono::steady_clock::now() >= end)
      return testing::AssertionFailure() << "the program did not come to wait for input within "
                                         << timeout.count() << " ms; the screen:\n"
                                         << screen_.Text();
    if (!came) ReadOnce(1);
  }
}

bool PtyScreen::InputPending() const {
  char name[64];
  if (closed_ || ptsname_r(master_, name, sizeof name) != 0) return false;
  // Opened for the question only: held open, it would keep the terminal from
  // ever telling that the program's side has closed.
  const int terminal = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (terminal < 0) return false;
  pollfd p{terminal, POLLIN, 0};
  const bool pending = poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
  close(terminal);
  return pending;
}

void PtyScreen::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // Emulator and terminal must agree, or the program's redraw lands in a grid of the old width.
  // Output still unread at this point is laid out in the new size.
  screen_.Resize(rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyScreen::Signal(int sig) {
  if (!exit_) kill(pid_, sig);
}

void PtyScreen::CloseTerminal() {
  if (master_ >= 0) close(master_);
  master_ = -1;
  closed_ = true;
}

termios PtyScreen::Modes() const {
  termios t{};
  tcgetattr(master_, &t);
  return t;
}

bool PtyScreen::Reap(bool wait) {
  // A child can be reaped just once, so its result is kept and later calls answer from it.
  if (exit_) return true;
  int status = 0;
  pid_t r = waitpid(pid_, &status, wait ? 0 : WNOHANG);
  if (r != pid_) return false;
  if (WIFEXITED(status)) exit_ = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) exit_ = 128 + WTERMSIG(status);
  else return false;
  return true;
}

std::optional<int> PtyScreen::WaitExit(std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (!Reap(false)) {
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    // Output is read while waiting, since a program blocked on a full terminal would never end.
    if (!ReadOnce(5)) {
      // The terminal is closed; the process ends at once or is a grandchild's.
      if (Reap(false)) break;
      // ReadOnce returns at once on a closed terminal, so without this pause the loop would spin.
      usleep(2000);
    }
  }
  // The program can end with output still unread, which is taken here for Screen and Output.
  // ReadOnce is true even when nothing came, so the poll decides when to stop.
  while (ReadOnce(0) && !closed_) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) break;
  }
  return exit_;
}

}  // namespace vt_test
