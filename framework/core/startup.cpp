/*
 * Collects the modules' initialisation procedures and runs them in the order they were registered.
 * VeltorModuleStart must come before every other registration, because it replaces the whole
 * start-up state, registry included. StartModules then runs the procedures, and EndOfProgram
 * restores the screen or shows the fatal error.
 */
#include "framework/core/startup.h"

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/fatal_error.h"
#include "framework/core/hardcopy.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/errors.h"

StartupState gStartup;

namespace {

constexpr std::size_t kMaxModules = 30;

void VeltorInit() {
  for (const std::string& arg : gStartup.args) {
    std::string w = UpperText(arg);
    // StartModules has already set ProgramName, so /NAME: overrides it; with several, the last one
    // wins.
    if (w.compare(0, 6, "/NAME:") == 0) gStartup.ProgramName = LeftPart(w.substr(6), 60);
  }
  if (gStartup.ProgramName.empty()) gStartup.ProgramName = "VELTOR";

  platform::Date d = platform::Current().Today();
  std::string dayMonth = TwoDigits(d.day) + "." + TwoDigits(d.month) + ".";
  std::string year = std::to_string(d.year);
  gStartup.TodayShort = dayMonth + RightPart(year, 2);
  gStartup.TodayLong = dayMonth + year;
  gStartup.TodayYear = d.year;

  SelectDisplayMode();
  SelectSink();
  LoadColorScheme();
  SetEditColors(14, 15, 9);
  // Set last, because EndOfProgram restores the screen only once all the steps above are done.
  gStartup.initialised = true;
}

// WINDOWS: the program draws into text memory and cannot run on an ANSI console.
void DisplayCheck() {
  // Needs the mode settled by then, so this procedure has to be registered after VeltorInit.
  if (gDisplay.DisplayMode != 0) return;
  RestoreScreen();
  ConsoleWriteLn("Programm benötigt Grafikkarte MDA,CGA,EGA,VGA oder Herkules!"_cp);
  ConsoleWriteLn("Bildschirmsteuerung über ANSI.SYS nicht möglich"_cp);
  WaitKey();
  throw platform::ProgramExit{0};
}

}  // namespace

void EmptyProcedure() {}

void UseModule(InitProc initProc, const std::string& versionText) {
  if (gStartup.DiagMode) ConsoleWriteLn("USE MODUL:" + versionText);
  // Such a module is still announced under /DIAG but takes no place in the registry.
  if (initProc == &EmptyProcedure) return;
  if (gStartup.registry.size() >= kMaxModules) platform::RaiseRunTimeError(204);
  gStartup.registry.push_back(initProc);
}

void StartModules(const std::string& programName, const std::string& banner) {
  if (gStartup.DiagMode) {
    ConsoleWriteLn();
    ConsoleWriteLn(banner);
    int c = platform::Current().ReadChar();
    // An extended key arrives as 0 and a scan code; the second read keeps the code from counting
    // as the next key.
    if (c == 0) platform::Current().ReadChar();
    if (c == 27) {
      ConsoleWriteLn();
      throw platform::ProgramExit{0};
    }
  }
  gStartup.ProgramName = programName;
  for (InitProc p : gStartup.registry) p();
}

void VeltorModuleStart(const std::vector<std::string>& args) {
  gStartup = StartupState{};
  gStartup.args = args;
  // DiagMode must be known before UseModule, which prints the module line under /DIAG.
  for (const std::string& a : args)
    if (UpperText(a) == "/DIAG") gStartup.DiagMode = true;
  ResetDisplay();
  gColors = ColorState{};
  SetDefaultColors();
  gHardcopy = HardcopyState{};
  UseModule(&VeltorInit, "VELTOR   Version 2.30 vom 04.01.1999");
}

void WindowsModuleStart() { UseModule(&DisplayCheck, "WINDOWS  Version 2.30 vom 04.01.1999"); }

void EndOfProgram(int exitCode, const RunTimeErrorInfo* error) {
  // A non-zero exit code without error details leaves the screen as it is.
  if (exitCode != 0 && error != nullptr) {
    ShowFatalError(error->number, error->line, error->column);
    return;
  }
  if (exitCode == 0 && gStartup.initialised) RestoreScreen();
}
