#include "platform/terminal_lifecycle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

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

// Takes the signal's default action now: the handler is reset, the signal let
// through (a handler runs with it blocked) and raised. Within a handler a
// failure here cannot be reported; with a valid signal number none of these
// calls can fail.
void RaiseDefault(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  (void)sigemptyset(&action.sa_mask);
  (void)sigaction(sig, &action, nullptr);
  sigset_t set;
  (void)sigemptyset(&set);
  (void)sigaddset(&set, sig);
  (void)sigprocmask(SIG_UNBLOCK, &set, nullptr);
  (void)::raise(sig);
}

// flags: SA_ONSTACK for the crash signals. No SA_RESTART: a key wait must see
// the interruption. False when the handler cannot be set.
bool Catch(int sig, void (*handler)(int), int flags = 0) {
  struct sigaction old {};
  if (sigaction(sig, nullptr, &old) != 0) return false;
  if (old.sa_handler == SIG_IGN) return true;
  struct sigaction action {};
  action.sa_handler = handler;
  if (sigemptyset(&action.sa_mask) != 0) return false;
  action.sa_flags = flags;
  return sigaction(sig, &action, nullptr) == 0;
}

void MustCatch(int sig, void (*handler)(int), int flags = 0) {
  if (!Catch(sig, handler, flags))
    throw std::runtime_error(std::string("the handler of signal ") + strsignal(sig) + " cannot be set");
}

// Where the crash handlers run: after a stack overflow the program's own
// stack has no room left for a handler.
alignas(16) char crashStack[64 * 1024];

void OnFatalSignal(int sig) {
  RestoreTerminal();
  RaiseDefault(sig);
}

// Once one is pending, later ones change nothing: a closed terminal often
// brings SIGHUP twice (from the kernel and from the terminal program), and the
// way out is already under way.
void OnEndRequest(int sig) {
  if (!gTerminal.deferEnd) {
    OnFatalSignal(sig);
    return;
  }
  int saved = errno;
  if (gTerminal.endSignal == 0) gTerminal.endSignal = sig;
  Wake();
  errno = saved;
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
  RaiseDefault(sig);  // stops here until continued
  (void)Catch(sig, OnStop);  // set before, so it can be set again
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
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU}) MustCatch(sig, OnFatalSignal);
  for (int sig : {SIGTERM, SIGHUP}) MustCatch(sig, OnEndRequest);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP})
    MustCatch(sig, OnFatalSignal, altStack ? SA_ONSTACK : 0);
  if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) throw std::runtime_error("SIGXFSZ cannot be ignored");
  MustCatch(SIGTSTP, OnStop);
  MustCatch(SIGCONT, OnContinue);
  MustCatch(SIGWINCH, OnResize);
  previousTerminate = std::set_terminate(OnTerminate);
}

void DeferEndSignals() { gTerminal.deferEnd = 1; }

void EndBySignal(int sig) {
  RaiseDefault(sig);
  std::_Exit(128 + sig);  // not reached: the default action of these signals ends the program
}

}  // namespace platform
