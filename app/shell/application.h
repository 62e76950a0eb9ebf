// The trainer's top level: the application body with its start-up, the main
// menu loop and the memory information page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Called once by the program entry after the framework has started; a lesson
// named here is loaded, as the file menu loads one, before the main menu,
// after a box telling where the rescue copies of earlier runs are.
void RunApplication(std::string_view lesson = {}, const std::vector<std::string>& earlierRescueCopies = {});
// Repeats until the user has chosen to quit and the lesson may be discarded.
void MainMenu();
// The main menu's status line for the lesson as it is now.
std::string MainMenuStatusLine();
void ShowMemoryInfo();
