// All keyboard input: the four key readers, the one-key choice and the
// single-line editor. A key string is one character, or the character 0 and a
// scan code for an extended key.
#pragma once

#include <string>

namespace key {
constexpr int Enter = 13, Esc = 27, Tab = 9, Backspace = 8;
// Scan codes of extended keys.
constexpr int Up = 72, Down = 80, Left = 75, Right = 77, Home = 71, End = 79,
              PgUp = 73, PgDn = 81, Del = 83, ShiftTab = 15, F1 = 59, F3 = 61,
              F10 = 68, ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104, AltF9 = 112, AltF10 = 113;
}  // namespace key

std::string ReadKey();
std::string PollKey();
void WaitKey();
bool WaitKeyEsc();
int ChoiceKey(const std::string& keys);
void EditLine(int col, int row, std::string& text, int& lastKey);
