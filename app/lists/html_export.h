// The lesson, or the entries of one box, as a two-column HTML table in the file
// "VOKALIST.HTM" of the current directory.
#pragma once

#include <cstdint>

// Asks for the box and for permission, then writes the page: language 1 in the
// left column for direction 1, language 2 for direction 2. Every file failure
// is shown in the file error box and ends the export with the file closed.
// Precondition: "edit_n2" is declared.
void ExportHtmlList(std::int16_t direction);
