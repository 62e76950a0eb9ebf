// The two lower layers of the mask editor: one variable element edited in
// place, and the single-line editor that reads the keys. Keys are reported as
// one code: the character code of an ordinary key, the scan code of an
// extended key (Enter 13, ESC 27, Tab 9, Shift+Tab 15, Up 72, Down 80,
// PgUp 73, PgDn 81, F1 .. F10 59 .. 68, and the shifted function keys 84 .. 113).
#pragma once

#include <string>

#include "framework/variables/var_desc.h"

// Edits text in place as a field of fixed width (its length on entry) at
// screen column col, row row, drawn in the framework's edit colours; the
// character under the editing position is the highlighted cursor cell. Typing
// always inserts; the last character falls off. Left at the first position
// ends as Shift+Tab, Right at the last as Tab. key := the ending key's code.
void V_EDITLINE(int col, int row, std::string& text, int& key);

// Edits element index of the variable d at (col, row) with V_EDITLINE, then
// normalises the text (V_FORMAT), redraws it in the done colour and stores it.
// key := the ending key's code. Fatal, as VD_GET, when index is beyond Count.
void VD_EDIT(int col, int row, int index, const VarDesc& d, int& key);
