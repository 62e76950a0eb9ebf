// The one place that decides what a lesson can hold: every pair and every text
// of an exchange lesson is checked against the rules of the vocabulary file and
// the entry form (a meaning is 1 to 32 characters of code page 437 without a
// backslash, a box is 1 to 5, a lesson holds at most 5000 pairs), and turned
// into the trainer's own form. The other way round nothing can go wrong.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "app/vocabulary_codec.h"
#include "convert/exchange_lesson.h"

namespace vo2 {

struct Refusal {
  std::string where;   // "line 12", "entry id 7", "language 1"
  std::string reason;  // "meaning 1 is too long (40 characters, at most 32)"
};

struct Conversion {
  VocabularyFileContent content;    // every pair and text that fits
  std::vector<std::size_t> source;  // per entry, the index of its pair in the exchange lesson
  std::vector<Refusal> refusals;    // everything that does not, in file order
  std::vector<Refusal> shortened;   // information texts cut to their field
  std::u32string transliterated;    // the characters written as their nearest, each once
};

// The lesson as a vocabulary file holds it. Names, options and information the
// exchange lesson does not give take the values of a new lesson (its creation
// date is today, dd.mm.yy); a text that does not fit is listed and left at that
// value, a pair that does not fit is listed and left out, and so is every pair
// that fits after the 5000th. A text of the lesson information that is too
// long is shortened to its field and listed as such. With transliterate, a
// character CP437 lacks is written as its nearest ones (nearest_cp437.h).
Conversion ToVocabularyContent(const ExchangeLesson& lesson, const std::string& today,
                               bool transliterate = false);

// A character as the messages name it: "'’' (U+2019)", or "U+0009" alone for
// a control character.
std::string CharacterName(char32_t c);

// The vocabulary file's lesson with its texts in UTF-8, without the padding.
ExchangeLesson ToExchangeLesson(const VocabularyFileContent& content);

}  // namespace vo2
