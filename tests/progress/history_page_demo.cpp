// The learning history page of the small test lesson on the real terminal,
// for the pseudo-terminal test at 24 rows and for looking at it by hand:
//   build/tests/progress/history_page_demo [MONO]
#include <memory>
#include <string>
#include <vector>

#include "app/progress/learning_history_page.h"
#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/terminal_console.h"
#include "tests/progress/progress_fixture.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto console = std::make_unique<platform::TerminalConsole>();
  platform::SetCurrent(console.get());
  StartFrameworkModules(args);
  StartModules("", "");
  const history::LessonHistory h = progress_test::SmallHistory();
  ShowLearningHistoryPage(progress_test::ViewOf(h));
  RestoreScreen();
  console->Restore();
  platform::SetCurrent(nullptr);
  return 0;
}
