// The history file beside the lesson (ALLTAG.VO2: ALLTAG.VOH), an SQLite
// database of this program's own schema: the settings, the pair id and text of
// each entry position as last saved, and one row per answered question.
//
// Loading never throws and never changes the file: a missing file is an empty
// history, and a file that cannot be used (damaged, cut short, empty, of
// another program or a newer version, unreadable) gives an empty history and a
// message. The file is read whole and opened as a database in memory, so
// SQLite never locks, journals or writes anything beside it; its header must
// carry this program's application id and schema version before any table is
// read, with extensions, triggers and views off and the schema untrusted.
//
// Saving adds the events recorded since to that image (or to a new database)
// in one transaction and writes it through the same safe replace as the
// lesson (a temporary file beside it, renamed over it): the file holds either
// the old history or the whole new one. A file that is not a usable history
// of ours is first copied aside as NAME.VOH~.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/history/lesson_history.h"
#include "app/history/pair_matching.h"

namespace history {

// The history file of a lesson file: the extension after the last dot of the
// file part becomes VOH (voh when the lesson's is in small letters), or .VOH is
// added to a name without one. Names are CP437.
std::string HistoryFileName(std::string_view lessonFileName);

enum class LoadStatus {
  kLoaded,
  kMissing,     // no such file: an empty history
  kEmpty,       // a file of no bytes: an empty history, nothing to keep
  kUnreadable,  // the file cannot be read (permissions, not a regular file)
  kDamaged,     // ours, but cut short or damaged
  kForeign,     // not a history of this program
  kNewer,       // a history of a newer version of this program
};

struct LoadedHistory {
  LoadStatus status = LoadStatus::kMissing;
  std::string message;  // CP437; empty for kLoaded and kMissing
  LessonHistory history;
  std::vector<SavedPair> pairs;  // by position in the lesson as saved
  // Whether the file holds something that the next save must keep aside.
  bool KeepAsideOnSave() const;
};

// fileName is CP437 and matched without regard to case, as the lesson's.
LoadedHistory LoadHistory(std::string_view fileName);

struct SaveResult {
  bool written = false;
  std::string message;  // CP437; empty when written
};

// Writes the history with the lesson's entries as they are saved (each one's
// id and text, in the lesson's order); once written, the history counts as
// stored. keepAside: the load of this same file found it unusable (see
// LoadedHistory::KeepAsideOnSave); a file there that is not a history of ours
// is kept aside in any case.
SaveResult SaveHistory(std::string_view fileName, LessonHistory& history,
                       const std::vector<SavedPair>& entries, bool keepAside);

}  // namespace history
