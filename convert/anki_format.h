// Anki's text files. Written as Anki's "Import File" reads them without
// questions: tab-separated, no HTML, the language names as the column names and
// the boxes as tags ("box1::3 box2::2") in the third column. Read: that, and
// Anki's own "Notes in Plain Text" export, whose "#" header lines say the
// separator, whether fields are HTML (then entities are decoded, tags removed
// and a line break "<br>" becomes a blank) and which columns hold the tags, the
// note id, the note type and the deck; the first two other columns are the
// meanings.
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// True when the text starts with a header line of Anki's ("#separator:", …).
bool LooksLikeAnki(std::string_view text);

// Precondition: the text is UTF-8 without a byte order mark.
ReadResult ReadAnki(std::string_view text);
std::string WriteAnki(const ExchangeLesson& lesson);

// The text of an HTML field: tags removed, "<br>" as a blank, entities decoded.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace vo2
