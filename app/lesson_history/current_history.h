// The learning history of the lesson in memory, and its file beside the
// lesson's (ALLTAG.VO2: ALLTAG.VOH). It is part of the lesson's state: read
// after the lesson is loaded, written after the lesson is saved, emptied with
// the lesson. Entries get their pair ids here, never in the lesson store, so
// the store and the converter know nothing of SQLite.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/history/due_reviews.h"
#include "app/history/history_store.h"
#include "app/history/lesson_history.h"
#include "app/history/local_days.h"

// The history of the lesson in gLesson.
history::LessonHistory& CurrentHistory();

// A new, empty history, for an emptied lesson or one without a history file.
void ForgetHistory();

// Gives every entry of the lesson that has no pair id yet a new one (typed
// pairs, pairs of a lesson loaded without history).
void GivePairIds();

// The entries as the due arithmetic and the figures see them, in the
// lesson's order; entries without an id get one first.
std::vector<history::PairState> CurrentPairStates();

// Local days in the system's time zone.
history::LocalDays SystemLocalDays();

// Reads the history file of the lesson file just loaded (CP437) and gives the
// entries their ids from it; the lesson's extra options come from its
// settings. Empty when all is well (a missing file is an empty history),
// else the message that says the history could not be read: the lesson
// stays loaded with an empty history, and the next save of this lesson keeps
// the unusable file aside as NAME.VOH~.
std::string LoadHistoryBeside(std::string_view lessonFileName);

// Writes the history file of the lesson file just saved (CP437), with the
// lesson's entries and extra options; the events of this session go in as
// one transaction. Empty when written, else why not.
std::string SaveHistoryBeside(std::string_view lessonFileName);

// Erases the history file of a lesson file (CP437), if there is one. False
// when one is there and could not be erased.
bool EraseHistoryBeside(std::string_view lessonFileName);
