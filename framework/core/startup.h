// Framework start-up: the module registry, the command line, the dates, the
// display check and the end-of-program procedure.
#pragma once

#include <string>
#include <vector>

using InitProc = void (*)();
// The procedure a module without initialisation work registers.
void EmptyProcedure();

struct StartupState {
  std::vector<InitProc> registry;   // at most 30
  bool DiagMode = false;
  std::string ProgramName;
  std::string TodayShort, TodayLong;
  int TodayYear = 0;
  bool initialised = false;
  std::vector<std::string> args;    // the command-line parameters, CP437
};
extern StartupState gStartup;

void UseModule(InitProc initProc, const std::string& versionText);
void StartModules(const std::string& programName, const std::string& banner);

// The start code of VELTOR and WINDOWS: reset the module's state and register.
// VELTOR's also takes the command-line parameters (CP437).
void VeltorModuleStart(const std::vector<std::string>& args);
void WindowsModuleStart();

// The end-of-program procedure: exitCode 0 restores the screen (once the
// framework is initialised); a run-time error shows the fatal-error screen.
struct RunTimeErrorInfo {
  int number;
  unsigned line, column;
};
void EndOfProgram(int exitCode, const RunTimeErrorInfo* error);
