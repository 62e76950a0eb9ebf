// Framed windows and message boxes. Nothing is saved from beneath a window;
// callers redraw.
#pragma once

#include <string>
#include <string_view>

void DrawWindow(int col, int row, int width, int height, int style, std::string_view title);
void MessageBox(int row, int col, int style, std::string_view text);
