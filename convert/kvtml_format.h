// KVTML 2.0, the XML vocabulary files of the KDE programs (Parley, KWordQuiz):
// the two languages are identifiers, every pair an entry with one translation
// per identifier, the boxes the grades of the two directions.
//
// Box and grade: the box of direction 1 (language 1 shown, language 2 asked)
// is the grade of the language-2 translation asked from language 1, and the
// other way round. Written: box 1 as grade 1, box 2 as grade 0 (not practised),
// box 3 as 3, box 4 as 5, box 5 as 7, each grade above 0 with a practice
// count of 1, without which the KDE programs drop a grade when they save.
// Read: grade 0 or none is box 2, but grade 0 with a pregrade above 0 (what
// Parley leaves after a wrong answer) box 1; 1 is box 1, 2 and 3 box 3, 4 and
// 5 box 4, 6 and 7 box 5; so the boxes come back as they were written. Beside
// each grade go the pair's practice figures in that direction, as KDE keeps
// them: <count> (at least 1 where the grade is above 0), <errorcount> and the
// <date> of the last practice; they are read back as they stand. A text
// is the whole text of its element, its line breaks and tabs as blanks.
//
// The lesson information goes to the file's information (author, title as
// purpose, comment as the remark lines, date); what KVTML has no place for (the
// creation date as written, "cr", the options) to an element <vokabeltrainer>
// that other programs pass over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "convert/exchange_lesson.h"

namespace vo2 {

int GradeOfBox(int box);
// The box of a grade 0 to 7.
int BoxOfGrade(int grade);

// The two identifiers (their id attributes) to take as language 1 and 2;
// nothing: the first two of the file.
using IdentifierChoice = std::optional<std::pair<std::string, std::string>>;

// Precondition: the text is UTF-8 without a byte order mark. Lessons,
// comments of entries and word types are passed over.
ReadResult ReadKvtml(std::string_view text, const IdentifierChoice& columns = std::nullopt);
std::string WriteKvtml(const ExchangeLesson& lesson);

}  // namespace vo2
