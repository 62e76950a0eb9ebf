// The trainer's own words on the command line, taken before the framework
// sees the rest: a lesson to load at start, --help and --version. Any other
// word that starts with "--" is a mistake (the framework's words never do).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TrainerCommandLine {
  std::vector<std::string> frameworkArgs;  // every other parameter, in order
  std::vector<std::string> lessons;        // the parameters that name a lesson
  std::vector<std::string> unknownOptions;  // "--" words that are none of ours
  bool help = false;
  bool version = false;
};

// A parameter names a lesson when it ends in ".VO2" (any case) or holds a "/"
// after its first character; "/NAME:…" stays the framework's word.
bool IsLessonParameter(std::string_view arg);

// args in CP437.
TrainerCommandLine SplitCommandLine(const std::vector<std::string>& args);

// What --help prints, UTF-8.
std::string TrainerUsage();

// Before the screen is taken over: refuses an unknown "--" word (usage on
// standard error, exit code 2), prints the help or the version, or checks
// that the lesson exists (one line on standard error when not, or when more
// than one is named) and gives the name it has on the disk, CP437. A lesson in
// another folder makes that folder the current directory, and lesson is then
// the file's name alone. An exit code when the program ends here.
std::optional<int> AnswerOwnWords(const TrainerCommandLine& line, std::string& lesson);
