#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/picture_renderer.h"
#include "platform/row_fold.h"
#include "platform/terminal_lifecycle.h"
#include "platform/translate.h"

namespace platform {
namespace {

// The kitty keyboard protocol. Its query goes with the screen set-up, followed
// by a device attributes request, which every terminal answers: an answer to
// the query comes before that one or not at all. Only a terminal that answered
// gets the push of "disambiguate escape codes" (ESC then comes as CSI 27 u, at
// once), and the pop back on the way out, before the alternate screen (which
// keeps a stack of its own) is left.
constexpr std::string_view kKittyQuery = "\x1b[?u\x1b[c";
constexpr std::string_view kKittyPush = "\x1b[>1u";
constexpr std::string_view kKittyPop = "\x1b[<u";
// How long the way out waits for the answers to the set-up's queries, which
// would otherwise reach the shell as typed input.
constexpr int kAnswerWaitMs = 200;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// TERM as a message may show it: printable ASCII only, and not too long.
std::string ShownTerm() {
  const char* term = std::getenv("TERM");
  std::string shown;
  for (const char* p = term != nullptr ? term : ""; *p != '\0' && shown.size() < 40; ++p)
    shown += *p >= 0x20 && *p < 0x7F ? *p : '?';
  return shown;
}

bool PageIsBlank(const TextPage& page) {
  return std::all_of(page.begin(), page.end(), [](std::uint8_t b) { return b == 0; });
}

// Keys are read byte by byte without echo; Ctrl+C and Ctrl+\ arrive as keys as
// on DOS, while Ctrl+Z still stops the program as a terminal user expects.
termios RawModes(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  t.c_lflag |= ISIG;
  t.c_cc[VINTR] = _POSIX_VDISABLE;
  t.c_cc[VQUIT] = _POSIX_VDISABLE;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

TerminalConsole::TerminalConsole(PresentTimer::Now presentClock)
    : writer_(ColorDepth::kSixteen), presentTimer_(presentClock) {
  if (gTerminal.ttyFd >= 0) throw std::logic_error("a terminal console is already open");
  if (::isatty(0) && ::isatty(1)) {
    ttyFd_ = 0;
    outFd_ = 1;
  } else {
    int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw std::runtime_error(Translate("no terminal: /dev/tty cannot be opened"));
    ttyFd_ = outFd_ = fd;
    ownFd_ = true;
  }
  termios found{};
  if (::tcgetattr(ttyFd_, &found) != 0) {
    if (ownFd_) ::close(ttyFd_);
    throw std::runtime_error(Translate("no terminal: its modes cannot be read"));
  }
  caps_ = ReadTerminalCapabilities(outFd_);
  if (!caps_.cursorAddress) {
    if (ownFd_) ::close(ttyFd_);
    throw std::runtime_error("TERM=" + ShownTerm() + ": " +
                             Translate("this terminal cannot move the cursor"));
  }
  caps_.frame.newlineReturns = (found.c_oflag & OPOST) && (found.c_oflag & ONLCR);
  monochrome_ = caps_.colors < 8 || IsSet("NO_COLOR");
  const char* colorTerm = std::getenv("COLORTERM");
  trueColor_ = colorTerm != nullptr &&
               (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0);
  CodeSet codeSet = LocaleCodeSet();
  decoder_ = KeyDecoder(EscDelayFrom(std::getenv("ESCDELAY")), codeSet);
  for (const auto& [sequence, key] : caps_.keys) decoder_.AddKeyString(sequence, key);
  writer_ = TerminalWriter(monochrome_            ? ColorDepth::kMonochrome
                           : caps_.colors >= 16   ? ColorDepth::kSixteen
                                                  : ColorDepth::kEight,
                           caps_.frame, CharsetEncoder(codeSet, caps_.lineDrawing));

  gTerminal.ttyFd = ttyFd_;
  gTerminal.outFd = outFd_;
  gTerminal.found = found;
  gTerminal.raw = RawModes(found);
  gTerminal.wantRaw = 0;
  gTerminal.wantScreen = 0;
  gTerminal.rawActive = 0;
  gTerminal.screenActive = 0;
  std::string enter = caps_.enterScreen + caps_.hideCursor;
  enter += kKittyQuery;
  if (writer_.Charset().UsesLineDrawing()) enter += caps_.lineDrawing.enable;
  SetSequence(gTerminal.enterScreen, gTerminal.enterLength, enter);
  SetSequence(gTerminal.leaveScreen, gTerminal.leaveLength, LeaveSequence(false));
  ReadSize();
}

std::string TerminalConsole::LeaveSequence(bool kittyPushed) const {
  std::string leave = "\x1b[0m";
  // The shell must not go on in line drawing.
  if (writer_.Charset().UsesLineDrawing()) leave += writer_.Charset().LeaveLineDrawing();
  if (kittyPushed) leave += kKittyPop;
  leave += caps_.showCursor;
  leave += caps_.leaveScreen.empty() ? std::string("\x1b[H\x1b[2J") : caps_.leaveScreen;
  return leave;
}

void TerminalConsole::TakeAnswers() {
  KeyDecoder::Replies replies = decoder_.TakeReplies();
  if (replies.deviceAttributes) answersDue_ = false;
  if (!replies.kitty || !gTerminal.screenActive) return;
  // No signal may give the terminal back between the push and the pop it needs.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  Send(kKittyPush);
  SetSequence(gTerminal.leaveScreen, gTerminal.leaveLength, LeaveSequence(true));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void TerminalConsole::AwaitAnswers() {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  while (answersDue_) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{ttyFd_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return;
    char buffer[256];
    ssize_t got = ::read(ttyFd_, buffer, sizeof buffer);
    if (got <= 0) return;
    // Keys typed meanwhile are dropped with them: the program is ending.
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)), KeyDecoder::Clock::now());
    TakeAnswers();
  }
}

TerminalConsole::~TerminalConsole() {
  Restore();
  gTerminal.ttyFd = -1;
  gTerminal.outFd = -1;
  if (ownFd_) ::close(ttyFd_);
}

void TerminalConsole::Restore() {
  if (!restored_ && gTerminal.screenActive && gTerminal.rawActive) AwaitAnswers();
  restored_ = true;
  gTerminal.wantScreen = 0;
  gTerminal.wantRaw = 0;
  RestoreTerminal();
}

void TerminalConsole::Send(std::string_view bytes) { WriteAll(outFd_, bytes); }

void TerminalConsole::ReadSize() {
  winsize size{};
  if (::ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  } else {
    rows_ = kRows;
    columns_ = kColumns;
  }
}

void TerminalConsole::TakeOver() {
  gTerminal.wantRaw = 1;
  EnterRawInput();
  gTerminal.wantScreen = 1;
  answersDue_ = !gTerminal.screenActive;
  EnterScreen();
  writer_.Invalidate();
  if (cursorVisible_) Send(caps_.showCursor);
}

void TerminalConsole::CatchUp() {
  if (gTerminal.wakeRead >= 0) {
    char buffer[64];
    while (::read(gTerminal.wakeRead, buffer, sizeof buffer) > 0) {
    }
  }
  if (!gTerminal.redraw) return;
  gTerminal.redraw = 0;
  ReadSize();
  writer_.Invalidate();
  if (!gTerminal.screenActive) return;
  if (cursorVisible_) Send(caps_.showCursor);
  if (pictureShown_) DrawPicture();
}

void TerminalConsole::Present() {
  if (restored_) return;
  CatchUp();
  if (pictureShown_) return;
  if (!gTerminal.screenActive) {
    // Wanted but not active: stopped or in the background; drawn when back.
    if (gTerminal.wantScreen || PageIsBlank(Page(0))) return;
    TakeOver();
  }
  std::string frame = writer_.Frame(ShownPage(), rows_, columns_);
  if (!frame.empty()) Send(frame);
  presentTimer_.Restart();
}

TextPage TerminalConsole::ShownPage() {
  TextPage shown = Page(0);
  if (rows_ >= kRows && columns_ >= kColumns) return shown;
  if (rows_ == kRows - 1 && columns_ >= kColumns) {
    RowFold fold = FoldTo24Rows(shown);
    if (fold.leftOut >= 0) {
      shown = FoldedPage(shown, fold);
      // The first screen that has a blank row to spare says why a row is missing.
      if (foldNotice_ == FoldNotice::kNotYet && RowIsBlank(shown, kRows - 2)) foldNotice_ = FoldNotice::kShown;
      if (foldNotice_ == FoldNotice::kShown) PutNotice(shown, kRows - 2, kFoldedMessage);
      return shown;
    }
  }
  PutNotice(shown, std::min(rows_, kRows) - 1, kTooSmallMessage);
  return shown;
}

void TerminalConsole::PutNotice(TextPage& shown, int row, const char* text) const {
  int length = std::min<int>(static_cast<int>(std::strlen(text)), std::min(columns_, kColumns));
  for (int c = 0; c < length; ++c) {
    int i = 2 * (row * kColumns + c);
    shown[i] = static_cast<std::uint8_t>(text[c]);
    shown[i + 1] = monochrome_ ? 0x70 : 0x4F;
  }
}

// An end signal that came while the program was busy (saving, writing a
// list) has woken nobody: the wake byte may be gone already, taken by the
// CatchUp of a frame. So the flag, not the pipe, decides, before any wait.
void TerminalConsole::ThrowIfEndSignalled() {
  if (gTerminal.endSignal != 0)
    throw EndSignalled{.signal = gTerminal.endSignal, .rescueFile = {}, .rescueFailed = false};
}

void TerminalConsole::Receive(int timeoutMs) {
  ThrowIfEndSignalled();
  pollfd fds[2] = {{ttyFd_, POLLIN, 0}, {gTerminal.wakeRead, POLLIN, 0}};
  int n = ::poll(fds, gTerminal.wakeRead >= 0 ? 2 : 1, timeoutMs);
  std::string keys;
  if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buffer[4096];
    ssize_t got = ::read(ttyFd_, buffer, sizeof buffer);
    if (got > 0) {
      keys = decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)),
                           KeyDecoder::Clock::now());
      if (decoder_.TakeRejected() > 0) Beep();  // typed, but no character of the code page
      TakeAnswers();
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: no key will ever come. That is a hangup, whether
      // its signal comes, comes later or goes to another process only.
      if (!gTerminal.deferEnd) throw ProgramExit{1};
      if (gTerminal.endSignal == 0) gTerminal.endSignal = SIGHUP;
    }
  }
  ThrowIfEndSignalled();
  keys += decoder_.Expire(KeyDecoder::Clock::now());
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

int TerminalConsole::ReadChar() {
  gTerminal.wantRaw = 1;
  EnterRawInput();
  while (keys_.empty()) {
    Present();
    int timeout = -1;
    if (auto deadline = decoder_.Deadline()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - KeyDecoder::Clock::now());
      timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    Receive(timeout);
  }
  int c = keys_.front();
  keys_.pop_front();
  if (foldNotice_ == FoldNotice::kShown) foldNotice_ = FoldNotice::kDone;  // seen: gone with the next frame
  presentTimer_.Restart();  // the work this key starts has its first 50 ms before a frame
  return c;
}

bool TerminalConsole::CharWaiting() {
  gTerminal.wantRaw = 1;
  EnterRawInput();
  // Output that goes on between polls (a list) is shown at most every 50 ms.
  if (presentTimer_.Due()) Present();
  if (keys_.empty()) Receive(0);
  return !keys_.empty();
}

void TerminalConsole::Beep() { Send("\a"); }

void TerminalConsole::SetCursorShape(int start, int /*end*/) {
  bool visible = (start & 0x20) == 0;
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  if (gTerminal.screenActive) Send(visible ? caps_.showCursor : caps_.hideCursor);
}

void TerminalConsole::WriteOutput(std::string_view bytes) {
  Send(writer_.Charset().Plain(bytes));
  if (gTerminal.screenActive) writer_.Invalidate();
}

bool TerminalConsole::CanShowPicture() {
  CatchUp();
  // The picture is drawn in half blocks, which only UTF-8 has.
  return !monochrome_ && (caps_.colors >= 256 || trueColor_) && rows_ >= kRows && columns_ >= kColumns &&
         writer_.Charset().Set() == CodeSet::kUtf8;
}

void TerminalConsole::DrawPicture() {
  Send(RenderPicture(picturePixels_.data(), picturePalette_.data(), std::min(columns_, kPictureWidth),
                     std::min(rows_, kPictureHeight / 2), trueColor_));
}

void TerminalConsole::BeginPicture(const std::uint8_t* pixels, const std::uint8_t* palette) {
  picturePixels_.assign(pixels, pixels + kPictureWidth * kPictureHeight);
  picturePalette_.assign(palette, palette + 768);
  pictureShown_ = true;
  if (restored_) return;
  if (!gTerminal.screenActive) TakeOver();
  DrawPicture();
  writer_.Invalidate();
}

// The next frame draws the whole text page over the picture.
void TerminalConsole::EndPicture() {
  pictureShown_ = false;
  writer_.Invalidate();
}

std::string TerminalConsole::ProgramPath() {
  std::string path(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return path;
}

std::int64_t TerminalConsole::FreeDiskBytes() { return FreeBytesOfCurrentDirectory(); }

}  // namespace platform
