// The trainer's top level: the application body with its start-up, the main
// menu loop and the memory information page.
#pragma once

#include <string>
#include <string_view>

// Called once by the program entry after the framework has started; a lesson
// named here is loaded, as the file menu loads one, before the main menu.
void RunApplication(std::string_view lesson = {});
// Repeats until the user has chosen to quit and the lesson may be discarded.
void MainMenu();
// The main menu's status line for the lesson as it is now.
std::string MainMenuStatusLine();
void ShowMemoryInfo();
