#include "app/shell/program_entry.h"

#include <new>

#include "app/shell/application.h"
#include "app/shell/rescue_copy.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/errors.h"

namespace {

int EndWithRunTimeError(int number, unsigned line, unsigned column) {
  RunTimeErrorInfo info{number, line, column};
  EndOfProgram(number, &info);
  return 0;  // the error screen ends the program with exit code 0
}

}  // namespace

int ProgramEntry(const std::vector<std::string>& args, std::string_view lesson,
                 const std::vector<std::string>& earlierRescueCopies) {
  try {
    StartFrameworkModules(args);
    StartModules("", "");
    RunApplication(lesson, earlierRescueCopies);
    EndOfProgram(0, nullptr);
    return 0;
  } catch (const platform::ProgramExit& e) {
    EndOfProgram(e.code, nullptr);
    return e.code;
  } catch (const platform::RunTimeError& e) {
    return EndWithRunTimeError(e.number, e.line, e.column);
  } catch (const std::bad_alloc&) {
    return EndWithRunTimeError(203, 0, 0);
  } catch (platform::EndSignalled& e) {
    // No end-of-program screens: the terminal may be gone. What would be lost
    // is saved, and the caller ends the program by the signal.
    RescueCopy rescue = WriteRescueCopy();
    e.rescueFile = rescue.path;
    e.rescueFailed = rescue.needed && rescue.path.empty();
    throw;
  }
}
