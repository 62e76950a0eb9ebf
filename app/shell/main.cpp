// The trainer on the real terminal.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/program_entry.h"
#include "platform/cp437.h"
#include "platform/terminal_console.h"
#include "platform/terminal_lifecycle.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::Utf8ToCp437(argv[i]));

  platform::InstallTerminalSignalHandlers();
  std::unique_ptr<platform::TerminalConsole> console;
  try {
    console = std::make_unique<platform::TerminalConsole>();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "vokabeltrainer: %s\n", e.what());
    return 1;
  }
  platform::SetCurrent(console.get());
  int code = 0;
  try {
    code = ProgramEntry(args);
  } catch (...) {
    console->Restore();  // the terminal comes back before the error is reported
    throw;
  }
  console->Restore();
  return code;
}
