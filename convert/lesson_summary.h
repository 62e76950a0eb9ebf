// What "vo2 info" shows of a lesson: its name, the number of pairs, the
// lesson information, the languages with their options, and the count of pairs
// per box in each direction laid out as the trainer's status page does, then
// the pairs due today in each direction and the last day of learning.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/vocabulary_codec.h"

namespace vo2 {

struct DueSummary {
  std::array<int, 2> today{};          // [direction - 1]
  std::optional<std::string> lastDay;  // dd.mm.yyyy; nothing: never learnt
};

// UTF-8 lines, each ending in a line break. lessonName is CP437.
std::string LessonSummary(std::string_view lessonName, const VocabularyFileContent& content,
                          const DueSummary& due);

}  // namespace vo2
