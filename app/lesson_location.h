// Where the current lesson lives: the folder and the base name that the save
// writes and the load reads. Also the stamp of the lesson's file, so that a
// save can see that someone else has written it since.
#pragma once

#include <string>
#include <string_view>

struct LessonLocation {
  std::string folder;    // UTF-8, absolute
  std::string baseName;  // CP437, as on the disk: "ALLTAG", "liste"
};

// Of a lesson file (CP437, with or without a folder part, as it is on the
// disk or as a new file will be named).
LessonLocation LocationOfFile(std::string_view fileName);

// The current lesson: its name in the current folder, which is where the save
// writes it.
LessonLocation CurrentLessonLocation();

// Notes the file (CP437) that the lesson was just loaded from or saved to.
void NoteLessonFile(std::string_view fileName);
// The lesson has no file any more (emptied, or a load failed).
void ForgetLessonFile();
// True when fileName (CP437) names the noted file and that file has been
// changed, replaced or removed since it was noted.
bool LessonFileChangedSince(std::string_view fileName);
