// The two ways a run ends early. Nothing below the program entry calls exit():
// a module that must stop the program throws one of these, and the entry catches
// it and runs the end-of-program procedure.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace platform {

// A normal end with the given exit code (the framework's own stops: a registry
// error, the display check, ESC at the diagnostics pause).
struct ProgramExit {
  int code = 0;
};

// SIGHUP or SIGTERM asked the program to end (see DeferEndSignals): a key read
// gives up waiting with this. The program entry notes in rescueFile where it
// saved what would be lost, and the program then ends by the signal.
struct EndSignalled {
  int signal = 0;
  std::string rescueFile;     // UTF-8, absolute; empty when nothing was saved
  bool rescueFailed = false;  // there was something to save, and it could not be
};

// A run-time error of the program: its number (2 file not found, 3 path not
// found, 5 access denied, 101 write error, 200 division by zero, 203 heap
// overflow, ...) and the place it was raised, shown as "segment:offset", which
// here are the source line and column of the throw.
struct RunTimeError : std::runtime_error {
  int number;
  unsigned line;
  unsigned column;
  RunTimeError(int number, unsigned line, unsigned column)
      : std::runtime_error("run-time error " + std::to_string(number)),
        number(number), line(line), column(column) {}
};

[[noreturn]] inline void RaiseRunTimeError(
    int number, std::source_location where = std::source_location::current()) {
  throw RunTimeError(number, where.line(), where.column());
}

}  // namespace platform
