// The learning history beside a lesson file (ALLTAG.VO2: ALLTAG.VOH), as vo2
// reads it to count due pairs and to export practice figures, and writes it
// for a lesson imported with dates.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/history/due_reviews.h"
#include "app/history/lesson_history.h"
#include "app/vocabulary_codec.h"

namespace vo2 {

struct LessonHistoryView {
  history::LessonHistory history;
  std::vector<history::PairState> pairs;  // the lesson's entries with their ids and boxes
  bool unusable = false;                  // the file is there but could not be used
};

// The history beside the lesson file (as given, in the locale's code set, as
// platform/locale_names.h takes names); "-" and a name code page 437 cannot
// spell have none. A file that cannot be used counts as no history, as the
// trainer takes it on loading, and a line on err says so.
LessonHistoryView ReadHistoryBeside(const std::string& lessonPath, const VocabularyFileContent& content,
                                    std::ostream& err);

// The history file of a lesson file, in the same code set.
std::string HistoryPathBeside(const std::string& lessonPath);

// Writes the history for the lesson's entries, each with a new pair id, one
// imported event per direction that has a date. False with a line on err when
// it cannot be written.
bool WriteHistoryBeside(const std::string& lessonPath, const VocabularyFileContent& content,
                        const std::vector<std::array<std::optional<history::Seconds>, 2>>& lastPractice,
                        std::ostream& err);

// The due pairs today and the days ahead, counted in local days.
history::DueForecast DueOf(const LessonHistoryView& lesson);

// The local date of the last answer, dd.mm.yyyy; nothing without answers.
std::optional<std::string> LastLearningDay(const history::LessonHistory& history);

}  // namespace vo2
