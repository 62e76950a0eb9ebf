// The rescue copy of a lesson with unsaved changes, written when a hangup or a
// termination signal ends the program: the lesson goes, in the normal format
// and through the same writer as the menu's save, to a new file in the current
// directory, RETTUNG.VO2, or RETTUNG1.VO2, RETTUNG2.VO2, ... when that name is
// taken. The lesson's own file is never touched.
#pragma once

#include <string>

struct RescueCopy {
  bool needed = false;  // the lesson had changes not yet saved
  std::string file;     // CP437; the name written, empty when writing failed
};

RescueCopy WriteRescueCopy();
