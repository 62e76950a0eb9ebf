// Where the current lesson lives: the lesson's name as its file gives it, and
// the stamp of the lesson's file, so that a save can see that someone else has
// written it since.
#pragma once

#include <string>
#include <string_view>

// The lesson's name of a lesson file (CP437, with or without a folder part):
// the base name of its last part, as on the disk: "ALLTAG", "liste".
std::string LessonNameOfFile(std::string_view fileName);

// Notes the file (CP437) that the lesson was just loaded from or saved to.
void NoteLessonFile(std::string_view fileName);
// The lesson has no file any more (emptied, or a load failed).
void ForgetLessonFile();
// True when fileName (CP437) names the noted file and that file has been
// changed, replaced or removed since it was noted.
bool LessonFileChangedSince(std::string_view fileName);
