// The box question both kinds of list start with.
#pragma once

#include <cstdint>
#include <string_view>

// Asks for the box under the list's title (empty: every box, 0). Returns false
// when the user pressed ESC, or when the box holds no entry in the direction;
// then the "keine Vokabeln gespeichert" message has been shown and a key read.
// Precondition: "edit_n2" is declared.
bool ChooseListBox(std::string_view title, std::int16_t direction, std::int16_t& box);
