// Tab-separated text: one pair a line, meaning 1, meaning 2 and optionally the
// boxes of direction 1 and 2. Lines at the top that start with "#" are
// comments; these of them carry the lesson's names, options and information:
//   #languages:Englisch<TAB>Deutsch
//   #options:111111        (the six options, 1 = on, in the vocabulary file's order)
//   #author:…  #created:dd.mm.yy  #purpose:…  #cr:…
//   #remarks:line 1<TAB>line 2<TAB>line 3
// Header lines are only those before the first pair; a pair is written with
// its boxes, so one whose first meaning starts as a header line does not read
// as one.
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// Precondition: the text is UTF-8 without a byte order mark. header: the
// first line that is no "#" line names the two languages.
ReadResult ReadTsv(std::string_view text, bool header = false);
std::string WriteTsv(const ExchangeLesson& lesson);
// The two meanings of each pair and nothing else, for the programs that read
// plain two-column lists (Mnemosyne and the like).
std::string WritePlainTsv(const ExchangeLesson& lesson);

}  // namespace vo2
