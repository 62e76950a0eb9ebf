// Saving and loading the lesson as a vocabulary file (.VO2): the writer, the
// reader with its "Vokabeldatei laden:" window, and the save dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/plain_files.h"

// The current lesson as the bytes of a vocabulary file.
std::string EncodedLesson();

// Writes the current lesson to the named file, creating it or replacing it as a
// whole (see platform::ReplaceFileContent: on failure an existing file keeps its
// old content, unless it had to be written in place). status 0 when written, -1
// when a file operation failed; the outcome says which, errno why.
platform::WriteOutcome WriteVocabularyFile(std::string_view fileName, std::int16_t& status);

// Loads the named file into the lesson. Precondition: the caller has just reset
// the lesson (ResetLesson). status 0: loaded, the lesson counts as unchanged;
// -1: not a usable vocabulary file or a read failed, the lesson is reset and
// telling the user is the caller's; 1: refused because it holds more
// than 5000 entries or memory ran out, the message has been shown and the lesson
// reset.
void ReadVocabularyFile(std::string_view fileName, std::int16_t& status);

// The dialog "Vokabeldatei speichern:": asks for the name (the lesson's name to
// begin with), checks it, asks before replacing a file (twice when someone
// else changed the lesson's file since it was loaded or saved here), checks
// the free space, writes and marks the lesson as saved; a failure says why. status 0 when written, -1 when
// refused or failed; cancelling (ESC in the name field, or not replacing a file) leaves status as the caller
// gave it.
void SaveVocabularyFile(std::int16_t& status);
