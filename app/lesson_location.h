// Where the current lesson lives, for the lesson file and the files beside it:
// the folder and the base name that the save writes and the load reads, so
// that a file next to the lesson follows it through "save as", the command
// line and the rescue copy. Also the stamp of the lesson's file, so that a
// save can see that someone else has written it since.
#pragma once

#include <string>
#include <string_view>

struct LessonLocation {
  std::string folder;     // UTF-8, absolute
  std::string baseName;   // CP437, as on the disk: "ALLTAG", "liste"
  std::string extension;  // CP437, in the case it has on the disk: "VO2", "vo2"

  // The lesson's own file name, CP437, without the folder: "liste.vo2".
  std::string FileName() const;
  // A file beside the lesson, CP437, without the folder: the same base name
  // and the other extension in the case of the lesson's ("VOH": ALLTAG.VOH
  // beside ALLTAG.VO2, liste.voh beside liste.vo2).
  std::string SiblingFileName(std::string_view otherExtension) const;
};

// Of a lesson file (CP437, with or without a folder part, as it is on the
// disk or as a new file will be named).
LessonLocation LocationOfFile(std::string_view fileName);

// The current lesson: its name in the current folder, which is where the save
// writes it, with the extension of the file it was loaded from or saved to
// last ("VO2" for a lesson that has none yet).
LessonLocation CurrentLessonLocation();

// Notes the file (CP437) that the lesson was just loaded from or saved to.
void NoteLessonFile(std::string_view fileName);
// The lesson has no file any more (emptied, or a load failed).
void ForgetLessonFile();
// True when fileName (CP437) names the noted file and that file has been
// changed, replaced or removed since it was noted.
bool LessonFileChangedSince(std::string_view fileName);
