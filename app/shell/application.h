// The trainer's top level: the application body with its start-up, the main
// menu loop and the memory information page.
#pragma once

#include <string>

// Called once by the program entry after the framework has started.
void RunApplication();
// Repeats until the user has chosen to quit and the lesson may be discarded.
void MainMenu();
// The main menu's status line for the lesson as it is now.
std::string MainMenuStatusLine();
void ShowMemoryInfo();
