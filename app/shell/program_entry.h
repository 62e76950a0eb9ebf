// The program entry: framework start-up, the application body, and the
// end-of-program procedure on every way out.
#pragma once

#include <string>
#include <vector>

// args are the command-line parameters in CP437. Returns the exit code.
int ProgramEntry(const std::vector<std::string>& args);
