// The rescue copy of a lesson with unsaved changes, written when a hangup or a
// termination signal ends the program: the lesson goes, in the normal format,
// to a new file RETTUNG.VO2 (RETTUNG1.VO2, RETTUNG2.VO2, ... when that name is
// taken) in the lesson's folder, which is the current one, through the same
// writer as the menu's save. Where that cannot be written (a folder that is
// read-only, full or gone) it goes to this user's state folder under the same
// names, and last to a file only this user may read in the temporary folder.
// The lesson's learning history goes beside the copy under its name
// (RETTUNG.VOH). The lesson's own files are never touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct RescueCopy {
  bool needed = false;  // the lesson had changes not yet saved
  std::string path;     // UTF-8, absolute; empty when writing failed
};

RescueCopy WriteRescueCopy();

// The rescue copies of earlier runs in the state folder and the temporary
// folder that have not been reported yet. Each is reported once: it is made
// read-only, which also keeps it from being overwritten by mistake.
std::vector<std::string> TakeUnreportedRescueCopies();

// At the start, a message box that tells where those copies (UTF-8 paths)
// are, and a key; nothing at all when there are none.
void TellOfRescueCopies(const std::vector<std::string>& paths);

// The path (CP437) in at most width characters: a longer one keeps its end,
// the file and the folders nearest to it, behind "...".
std::string ShortenedPath(std::string_view path, std::size_t width);
