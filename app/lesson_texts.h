// The box lines of the learning status page, which vo2 info prints the same
// way: both count a lesson's pairs per box under the same labels. Texts only,
// no screen, so the converter can use them.
#pragma once

#include <string>
#include <string_view>

// The label of box 1..5 (CP437), 25 characters: "[1] Nicht gewußt" and so on.
const std::string& BoxLabel(int box);
// A box's line: the label, then the counts of directions 1 and 2, each four
// characters wide, 25 blanks apart.
std::string BoxCountLine(std::string_view label, int count1, int count2);
