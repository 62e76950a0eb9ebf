// Anki's text files. Written as Anki's "Import File" reads them without
// questions: tab-separated, no HTML, the columns in the order of the note
// type's fields (Front, Back), the boxes as tags ("box1::3 box2::2") in the
// third column, and the language names in a header line "#vo2 languages:"
// that Anki passes over. Read: that, and Anki's own "Notes in Plain Text"
// export, whose "#" header lines say the separator, whether fields are HTML
// (then they go through an HTML parser: every entity decoded, tags removed,
// "<br>" and the start of a block a blank) and which columns hold the tags,
// the note id, the note type and the deck; the first two other columns are the
// meanings, named by "#columns:". As in Anki, an old "tags:" first line, other
// "#" lines of the header and "#" lines among the notes are comments, and a
// header value may end in the empty cells a spreadsheet writes (",,,").
#pragma once

#include <string>
#include <string_view>

#include "convert/exchange_lesson.h"

namespace vo2 {

// True when the text starts with a header line of Anki's ("#separator:", …,
// or the old "tags:" line).
bool LooksLikeAnki(std::string_view text);

// Precondition: the text is UTF-8 without a byte order mark.
ReadResult ReadAnki(std::string_view text);
std::string WriteAnki(const ExchangeLesson& lesson);

// The text of an HTML field: tags removed, "<br>" and the start of a block as
// a blank, entities decoded, a no-break space as a blank.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace vo2
