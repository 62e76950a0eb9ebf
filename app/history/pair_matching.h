// Giving the entries of a loaded lesson their pair ids. The .VO2 file has no
// room for an id, so the history file keeps, for every entry position of the
// lesson as it was saved, the pair's id and its text. When the lesson still
// holds those texts at those positions (it was saved by this program), the ids
// go back by position. When another program has changed the lesson, an entry
// whose text is found among the saved pairs not yet given out takes that pair's
// id (the first such one, so two pairs of the same text keep their order), and
// only an entry whose text is nowhere among them starts with a new id.
#pragma once

#include <string>
#include <vector>

#include "app/history/lesson_history.h"

namespace history {

// The saved record of the entry at one position (the vector's index).
struct SavedPair {
  PairId id = 0;
  std::string meanings;  // CP437, as in the lesson
  bool operator==(const SavedPair&) const = default;
};

struct PairMatch {
  std::vector<PairId> ids;  // one per entry, in the lesson's order
  int byPosition = 0;
  int byText = 0;
  int fresh = 0;  // entries with no history, given new ids
  bool Exact() const { return byText == 0 && fresh == 0; }
};

// meanings: the entries' texts in the lesson's order. New ids come from history.
PairMatch MatchPairs(const std::vector<SavedPair>& saved, const std::vector<std::string>& meanings,
                     LessonHistory& history);

}  // namespace history
