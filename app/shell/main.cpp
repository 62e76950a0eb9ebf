// The trainer on the real terminal.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/command_line.h"
#include "app/shell/program_entry.h"
#include "platform/locale_names.h"
#include "platform/errors.h"
#include "platform/terminal_charset.h"
#include "platform/terminal_console.h"
#include "platform/terminal_lifecycle.h"
#include "platform/translate.h"

namespace {

// One line after the terminal is back, so that it stays readable there.
void ReportRescue(const platform::EndSignalled& e) {
  if (!e.rescueFile.empty()) {
    std::error_code unknown;
    std::filesystem::path where = std::filesystem::current_path(unknown) / platform::DiskName(e.rescueFile);
    std::fprintf(stderr, "%s%s\n", platform::LocaleText(platform::Translate("vokabeltrainer: unsaved changes saved in ")).c_str(),
                 where.c_str());
  } else if (e.rescueFailed) {
    std::fputs(platform::LocaleText(platform::Translate("vokabeltrainer: unsaved changes could not be saved\n")).c_str(),
               stderr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Names and words come in the locale's code set, as the keys do.
  platform::SetNameCodeSet(platform::LocaleCodeSet());
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::LocaleWord(argv[i]));

  const TrainerCommandLine line = SplitCommandLine(args);
  std::string lesson;
  if (const auto code = AnswerOwnWords(line, lesson)) return *code;

  std::unique_ptr<platform::TerminalConsole> console;
  try {
    platform::InstallTerminalSignalHandlers();
    console = std::make_unique<platform::TerminalConsole>();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "vokabeltrainer: %s\n", platform::LocaleText(e.what()).c_str());
    return 1;
  }
  platform::SetCurrent(console.get());
  platform::DeferEndSignals();  // a hangup or kill first saves the lesson
  int code = 0;
  try {
    code = ProgramEntry(line.frameworkArgs, lesson);
  } catch (const platform::EndSignalled& e) {
    console->Restore();
    ReportRescue(e);
    platform::EndBySignal(e.signal);
  } catch (...) {
    console->Restore();  // the terminal comes back before the error is reported
    throw;
  }
  console->Restore();
  return code;
}
