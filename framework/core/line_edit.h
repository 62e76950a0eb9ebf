// The key rules shared by the program's two single-line editors (the ready-made
// EditLine and the mask field editor): which keys type, move, delete or end.
// Positions count from 1; a field never changes its width.
#pragma once

#include <string>

// A key that is typed into the field: "§" (21), printable ASCII and the upper
// half of the code page.
bool IsTypedKey(const std::string& key);
// The key as one code: an extended key's scan code, else its character.
int EditKeyCode(const std::string& key);
// Inserts c at p; the last character of the field falls off; p moves on but not
// beyond the field.
void InsertTyped(std::string& text, int& p, char c);
// Applies a cursor or deleting key (Left, Right, Home, End, Ctrl+Y, Del or
// Ctrl+G, Backspace). False when code is none of them.
bool ApplyEditKey(std::string& text, int& p, int code);
// Enter, ESC, Up, Down, Tab, Shift+Tab, PgUp, PgDn and the function keys in
// all four shift states end the editing.
bool IsEditEndingKey(int code);
