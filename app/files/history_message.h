// A message of the learning history file (one long line of the store) in a
// message box, broken into lines at blanks.
#pragma once

#include <string>
#include <string_view>

// The lines of the text, none longer than width unless one word is; each
// ends with the backslash that a message box text separates lines with.
std::string BrokenIntoLines(std::string_view text, std::size_t width);

// Shows the text under the title and waits for a key.
void ShowHistoryMessage(std::string_view title, std::string_view text);
