// The fatal stop of the variable registry: a programming error in the use of
// variables cannot be recovered from.
#pragma once

#include <string_view>

// Writes text on the bottom row at column 0 in the current colour, waits for a
// key and ends the program normally with exit code 0 (through
// platform::ProgramExit, so the end-of-program procedure runs as usual).
[[noreturn]] void RegistryError(std::string_view text);
