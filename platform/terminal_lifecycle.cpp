#include "platform/terminal_lifecycle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace platform {

TerminalLifecycle gTerminal;

namespace {

// Only async-signal-safe calls below, down to RestoreTerminal.
void WriteRaw(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

// The handlers' signals interrupt without restart, so setting the modes can
// come back interrupted; they must be set all the same.
void SetModes(const termios& modes) {
  while (::tcsetattr(gTerminal.ttyFd, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

void Wake() {
  if (gTerminal.wakeWrite >= 0) {
    char b = 0;
    [[maybe_unused]] ssize_t n = ::write(gTerminal.wakeWrite, &b, 1);
  }
}

bool InForeground() {
  pid_t group = ::tcgetpgrp(gTerminal.ttyFd);
  return group < 0 || group == ::getpgrp();
}

void Unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// flags: SA_ONSTACK for the crash signals. No SA_RESTART: a key wait must see
// the interruption.
void Catch(int sig, void (*handler)(int), int flags = 0) {
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  if (old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
}

// Where the crash handlers run: after a stack overflow the program's own
// stack has no room left for a handler.
alignas(16) char crashStack[64 * 1024];

void OnFatalSignal(int sig) {
  RestoreTerminal();
  std::signal(sig, SIG_DFL);
  Unblock(sig);
  ::raise(sig);
}

void SetUpAgain() {
  if (!InForeground()) return;  // the next SIGCONT, in the foreground, sets up
  EnterRawInput();
  EnterScreen();
  gTerminal.redraw = 1;
  Wake();
}

void OnContinue(int) {
  int saved = errno;
  SetUpAgain();
  errno = saved;
}

void OnStop(int sig) {
  int saved = errno;
  RestoreTerminal();
  std::signal(sig, SIG_DFL);
  Unblock(sig);
  ::raise(sig);  // stops here until continued
  Catch(sig, OnStop);
  SetUpAgain();
  errno = saved;
}

void OnResize(int) {
  int saved = errno;
  gTerminal.redraw = 1;
  Wake();
  errno = saved;
}

std::terminate_handler previousTerminate = nullptr;

void OnTerminate() {
  RestoreTerminal();
  if (previousTerminate != nullptr) previousTerminate();
  std::abort();
}

}  // namespace

void SetSequence(char (&buffer)[256], std::size_t& length, std::string_view bytes) {
  length = bytes.size() < sizeof buffer ? bytes.size() : sizeof buffer;
  std::memcpy(buffer, bytes.data(), length);
}

// The flag is set before the terminal is changed: a signal in between then
// restores what is about to be set up, never leaves it set up unseen.
void EnterRawInput() {
  if (!gTerminal.wantRaw || gTerminal.rawActive || gTerminal.ttyFd < 0) return;
  gTerminal.rawActive = 1;
  SetModes(gTerminal.raw);
}

void EnterScreen() {
  if (!gTerminal.wantScreen || gTerminal.screenActive || gTerminal.outFd < 0) return;
  gTerminal.screenActive = 1;
  WriteRaw(gTerminal.outFd, gTerminal.enterScreen, gTerminal.enterLength);
}

void RestoreTerminal() {
  int saved = errno;
  if (gTerminal.screenActive) {
    gTerminal.screenActive = 0;
    WriteRaw(gTerminal.outFd, gTerminal.leaveScreen, gTerminal.leaveLength);
  }
  if (gTerminal.rawActive) {
    gTerminal.rawActive = 0;
    SetModes(gTerminal.found);
  }
  errno = saved;
}

void InstallTerminalSignalHandlers() {
  if (gTerminal.handlersInstalled) return;
  gTerminal.handlersInstalled = true;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    gTerminal.wakeRead = fds[0];
    gTerminal.wakeWrite = fds[1];
  }
  stack_t crash{};
  crash.ss_sp = crashStack;
  crash.ss_size = sizeof crashStack;
  bool altStack = ::sigaltstack(&crash, nullptr) == 0;
  // Every signal whose default action ends the program.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ})
    Catch(sig, OnFatalSignal);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP})
    Catch(sig, OnFatalSignal, altStack ? SA_ONSTACK : 0);
  Catch(SIGTSTP, OnStop);
  Catch(SIGCONT, OnContinue);
  Catch(SIGWINCH, OnResize);
  previousTerminate = std::set_terminate(OnTerminate);
}

}  // namespace platform
