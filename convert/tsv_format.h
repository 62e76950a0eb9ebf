// Tab-separated text: one pair a line, meaning 1, meaning 2 and optionally the
// boxes of direction 1 and 2. Lines at the top that start with "#" are
// comments; these of them carry the lesson's names, options and information:
//   #languages:Englisch<TAB>Deutsch
//   #options:111111        (the six options, 1 = on, in the vocabulary file's order)
//   #author:…  #created:dd.mm.yy  #purpose:…  #cr:…
//   #remarks:line 1<TAB>line 2<TAB>line 3
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// Precondition: the text is UTF-8 without a byte order mark.
ReadResult ReadTsv(std::string_view text);
std::string WriteTsv(const ExchangeLesson& lesson);

}  // namespace vo2
