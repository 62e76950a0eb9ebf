// The comparison key of an entry text for sorting the lesson alphabetically:
// letters compare without regard to case and most accents, the umlauts fold
// to Ä, Ö and Ü (which sort after Z), and the backslash between the two
// meanings weighs less than any character, so "Haus" sorts before "Haustier".
#pragma once

#include <string>
#include <string_view>

// The sort weight of one code-page-437 character.
unsigned char SortWeight(unsigned char c);

// A leading part in parentheses, such as "(to) go", is skipped with the blanks
// after it, so the entry sorts under its word; the other characters are
// replaced by their weights. Keys compare as unsigned bytes (std::string's
// operator<), a prefix before the longer key.
std::string SortKey(std::string_view text);
