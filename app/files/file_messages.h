// The message boxes of the file dialogs: each clears the screen first and is
// centred; the text is a MessageBox text (title, then lines, backslash-ended).
#pragma once

#include <string_view>

void ShowFileMessage(std::string_view text);
// The same, then waits for a key.
void ShowFileMessageAndWait(std::string_view text);
