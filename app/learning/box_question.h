// The box question asked before a learning run and before the lists: which box
// the entries are taken from.
#pragma once

#include <cstdint>
#include <string_view>

// Asks for a box number in a one-field mask with the given title. box is the
// number typed, 0 for a blank field (all boxes); any number is taken, a box
// without entries simply selects nothing. key is 27 when the user pressed ESC.
// Precondition: the variable "edit_n2" is declared.
void AskBoxNumber(std::string_view title, std::int16_t& box, std::int16_t& key);
