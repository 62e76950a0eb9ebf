// The trainer on the real terminal.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/command_line.h"
#include "app/shell/program_entry.h"
#include "app/shell/rescue_copy.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/locale_names.h"
#include "platform/terminal_charset.h"
#include "platform/terminal_console.h"
#include "platform/terminal_lifecycle.h"
#include "platform/translate.h"

namespace {

// One line after the terminal is back, so that it stays readable there.
void ReportRescue(const platform::EndSignalled& e) {
  if (!e.rescueFile.empty()) {
    std::fprintf(
        stderr, "%s%s\n",
        platform::LocaleText(platform::Translate("vokabeltrainer: unsaved changes saved in ")).c_str(),
        e.rescueFile.c_str());
  } else if (e.rescueFailed) {
    std::fputs(
        platform::LocaleText(platform::Translate("vokabeltrainer: unsaved changes could not be saved\n"))
            .c_str(),
        stderr);
  }
}

// A copy that a run ended by a signal could not leave in its folder, said
// before the screen is taken over too, where it stays above the prompt when
// the program ends; the start screen tells of it in a box.
void ReportEarlierRescueCopies(const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    std::fprintf(stderr, "%s%s\n",
                 platform::LocaleText(platform::Translate("vokabeltrainer: a rescue copy lies in ")).c_str(),
                 path.c_str());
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
  const std::vector<std::string> earlierRescueCopies = TakeUnreportedRescueCopies();
  ReportEarlierRescueCopies(earlierRescueCopies);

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
    code = ProgramEntry(line.frameworkArgs, lesson, earlierRescueCopies);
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
