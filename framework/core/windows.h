// Framed windows and message boxes. Nothing is saved from beneath a window;
// callers redraw.
#pragma once

#include <string>
#include <string_view>

// The widest line of a message box that stays on the screen with its frame;
// a name from outside is shortened to what is left of it (ShortenedName).
constexpr int kMessageTextWidth = 73;

void DrawWindow(int col, int row, int width, int height, int style, std::string_view title);
void MessageBox(int row, int col, int style, std::string_view text);

// The program's usual message: the screen cleared, the box centred.
void ShowMessage(std::string_view text);
// The same, then a key.
void ShowMessageAndWait(std::string_view text);
// The same, shown on the terminal at once: a wait message that stays there
// while work runs.
void ShowMessageNow(std::string_view text);
