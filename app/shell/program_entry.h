// The program entry: framework start-up, the application body, and the
// end-of-program procedure on every way out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// args are the framework's command-line parameters in CP437; lesson, when not
// empty, is loaded before the main menu; the start tells where the rescue
// copies of earlier runs are (UTF-8 paths). Returns the exit code.
// platform::EndSignalled passes through, with the rescue copy noted in it.
int ProgramEntry(const std::vector<std::string>& args, std::string_view lesson = {},
                 const std::vector<std::string>& earlierRescueCopies = {});
