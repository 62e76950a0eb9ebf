// README: the built-in user manual, main menu item 6.
#pragma once

// Capacity of the viewer for the manual; the build refuses a longer manual.
inline constexpr int kManualLines = 750;

// Shows the manual in the viewer until ESC.
void ShowManual();
