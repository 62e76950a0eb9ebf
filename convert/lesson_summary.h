// What "vo2 info" shows of a lesson: its name, the number of pairs, the
// lesson information, the languages with their options, and the count of pairs
// per box in each direction laid out as the trainer's status page does.
#pragma once

#include <string>
#include <string_view>

#include "app/vocabulary_codec.h"

namespace vo2 {

// UTF-8 lines, each ending in a line break. lessonName is CP437.
std::string LessonSummary(std::string_view lessonName, const VocabularyFileContent& content);

}  // namespace vo2
