/*
 * Sorts the words of the command line and settles those that are the trainer's own.
 * SplitCommandLine only sorts; AnswerOwnWords then acts on the result: it prints and returns an
 * exit code, or returns nullopt to let the start go on, with lesson filled if one was named. It
 * may change the current directory, so relative paths taken before the call can point elsewhere
 * afterwards.
 */
#include "app/shell/command_line.h"

#include <cstdio>
#include <filesystem>

#include "framework/core/text.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"
#include "platform/terminal_charset.h"
#include "platform/translate.h"
#include "version.h"

namespace {

constexpr int kLessonMissing = 2;
constexpr int kWrongWords = 2;

bool TakesNoSaves(const std::string& folder) {
  // The installed folder counts even when it is writable. Absolute forms are compared so that a
  // relative spelling can match too.
  return !platform::FolderWritable(folder) ||
         platform::AbsoluteFolder(folder) == platform::AbsoluteFolder(VT_INSTALLED_DATA_DIR);
}

}  // namespace

bool IsLessonParameter(std::string_view arg) {
  const std::string upper = UpperText(arg);
  // Tested first, because the text after the colon may itself end in .VO2 or hold a slash.
  if (upper.starts_with("/NAME:")) return false;
  // The search starts at the second character, so /DIAG is no lesson while ./A and /home/A are.
  return upper.ends_with(".VO2") || arg.find('/', 1) != std::string_view::npos;
}

TrainerCommandLine SplitCommandLine(const std::vector<std::string>& args) {
  TrainerCommandLine line;
  // The order of the tests matters: words with two dashes are taken before the lesson test, so
  // --x.VO2 is reported as unknown and not loaded.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h")
      line.help = true;
    else if (arg == "--version")
      line.version = true;
    else if (arg.starts_with("--"))
      line.unknownOptions.push_back(arg);
    else if (IsLessonParameter(arg))
      line.lessons.push_back(arg);
    else
      line.frameworkArgs.push_back(arg);
  }
  return line;
}

std::string TrainerUsage() {
  return platform::Translate(
      "Usage: vokabeltrainer [LESSON.VO2] [/DIAG] [/NAME:text] [CO80|MO80|BW80|COLOR|MONO]\n"
      "\n"
      "A vocabulary trainer for the terminal (80 x 25), with five boxes per direction of asking.\n"
      "\n"
      "  LESSON.VO2   loads this lesson at start (ends in .VO2 or holds a /)\n"
      "  /DIAG        lists the modules and waits for a key; Alt+F9/Alt+F10 hardcopy\n"
      "  /NAME:text   name of the companion files (text.VID, text.DRK, text.DRJ), else VELTOR\n"
      "  CO80         colour display; MO80, BW80 monochrome; COLOR, MONO colours on or off\n"
      "  -h, --help   this help\n"
      "  --version    the version\n");
}

std::optional<int> AnswerOwnWords(const TrainerCommandLine& line, std::string& lesson) {
  // An unknown word wins over --help, and help or version over the lesson checks; just the first
  // unknown word is named.
  if (!line.unknownOptions.empty()) {
    const std::string word = platform::DiskName(line.unknownOptions.front());
    std::fprintf(stderr,
                 platform::LocaleText(platform::Translate("vokabeltrainer: unknown option %s\n\n")).c_str(),
                 word.c_str());
    std::fputs(platform::LocaleText(TrainerUsage()).c_str(), stderr);
    return kWrongWords;
  }
  if (line.help || line.version) {
    std::fputs(line.help ? platform::LocaleText(TrainerUsage()).c_str() : "vokabeltrainer " VT_VERSION "\n", stdout);
    return 0;
  }
  if (line.lessons.size() > 1) {
    std::fputs(
        platform::LocaleText(platform::Translate("vokabeltrainer: only one lesson can be loaded.\n")).c_str(),
        stderr);
    return kLessonMissing;
  }
  if (line.lessons.empty()) return std::nullopt;
  const std::string path = platform::DiskPath(line.lessons.front());
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::fprintf(
        stderr, platform::LocaleText(platform::Translate("vokabeltrainer: there is no lesson %s.\n")).c_str(),
        path.c_str());
    return kLessonMissing;
  }
  // A lesson in another folder: the trainer works there, as if started there,
  // so that saving the lesson replaces the file it came from; unless that
  // folder takes no saves (not writable, or the installed sample's), so that
  // the save writes the lesson into the start folder under its name.
  const std::filesystem::path file(path);
  if (file.has_parent_path() && TakesNoSaves(file.parent_path().string())) {
    // The path is kept whole, as the current directory stays where it is.
    lesson = platform::LocaleWord(path);
    return std::nullopt;
  }
  if (file.has_parent_path()) {
    std::filesystem::current_path(file.parent_path(), ec);
    if (ec) {
      std::fprintf(stderr, "vokabeltrainer: %s: %s\n", file.parent_path().c_str(), ec.message().c_str());
      return kLessonMissing;
    }
  }
  // The folder part must go: after the change into sub, sub/A.VO2 would be looked for inside sub.
  lesson = platform::LocaleWord(
      file.filename().string());  // the name it really has, as a chosen file goes by
  return std::nullopt;
}
