// The terminal's state as the program found it and as it has set it up, kept
// where a signal handler can reach it: one restore routine, safe to run twice
// and safe inside a signal handler, runs on every way out of the program.
#pragma once

#include <termios.h>

#include <csignal>
#include <cstddef>
#include <string_view>

namespace platform {

struct TerminalLifecycle {
  int ttyFd = -1;   // where the modes are set
  int outFd = -1;   // where the screen sequences go
  termios found{};  // the modes as the program found them
  termios raw{};    // the modes for reading keys
  // What the program wants set up; the restore routine clears the *Active
  // flags only, so that a stop and continue can set up again what was wanted.
  volatile std::sig_atomic_t wantRaw = 0;
  volatile std::sig_atomic_t wantScreen = 0;
  volatile std::sig_atomic_t rawActive = 0;
  volatile std::sig_atomic_t screenActive = 0;
  // Set by SIGWINCH and SIGCONT: the screen must be drawn again.
  volatile std::sig_atomic_t redraw = 0;
  // Taking over the screen and giving it back (alternate screen, cursor, key
  // protocol, colours), prepared beforehand so that a handler only writes.
  char enterScreen[256] = {};
  std::size_t enterLength = 0;
  char leaveScreen[256] = {};
  std::size_t leaveLength = 0;
  // Set by the program when it can end itself on SIGHUP or SIGTERM (and save
  // what would be lost first); the handler then only notes the signal in
  // endSignal and wakes the key wait, which reports it.
  volatile std::sig_atomic_t deferEnd = 0;
  volatile std::sig_atomic_t endSignal = 0;
  // A byte is written here by the handlers so that a key wait wakes up.
  int wakeRead = -1;
  int wakeWrite = -1;
  bool handlersInstalled = false;
};

extern TerminalLifecycle gTerminal;

// Sets the key modes / the screen up when wanted and not yet active.
void EnterRawInput();
void EnterScreen();
// Leaves the screen and then the key modes, as they were found. Does nothing
// for what is not active; safe to call from a signal handler.
void RestoreTerminal();

// Puts the restore routine on the signals that end the program (INT, TERM,
// HUP, QUIT, the other signals that end it by default and the crash signals,
// whose handlers run on a stack of their own; all then go on with their
// default action), on SIGTSTP/SIGCONT (give the terminal back while stopped, set it up
// again after) and SIGWINCH (draw again), and on an uncaught exception. Signals
// that were ignored when the program started stay ignored. SIGXFSZ is ignored:
// a write beyond the file-size limit then fails with EFBIG and is reported as
// the failed write it is, instead of ending the program. Once is enough;
// later calls do nothing. A handler that cannot be set is a fault of the
// program's set-up: std::runtime_error.
void InstallTerminalSignalHandlers();

// From now on SIGHUP and SIGTERM set endSignal (see above) instead of ending
// the program at once, and a terminal that goes away counts as SIGHUP. While
// one is pending, further ones are not noted.
void DeferEndSignals();

// Ends the program by sig with the default action, as if it had never been
// caught. The terminal must have been restored.
[[noreturn]] void EndBySignal(int sig);

// Copies a sequence into one of the fixed buffers above.
void SetSequence(char (&buffer)[256], std::size_t& length, std::string_view bytes);

}  // namespace platform
