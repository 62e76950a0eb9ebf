// The question before an HTML page is written into the current folder.
#pragma once

#include <string_view>

// Clears the screen and asks in a window with the title whether to write the
// page (question: the first line's text, " Soll die Lernstoffliste"), saying
// whether the file fileName is replaced or made new; true for J.
bool ConfirmHtmlFile(std::string_view title, std::string_view question, std::string_view fileName);
