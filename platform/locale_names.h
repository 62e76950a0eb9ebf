// File names on disk and the words of the command line are bytes in the code
// set of the user's locale, as the screen and the keys are; inside the program
// they are CP437. A Latin-1 or Latin-9 locale has its names in single bytes; a
// UTF-8 locale, and one without letters beyond ASCII (where names from other
// programs are UTF-8 all the same), in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_charset.h"

namespace platform {

// The code set of names and words: the program sets the locale's at start;
// until then (and in tests that set none) UTF-8.
CodeSet NameCodeSet();
void SetNameCodeSet(CodeSet set);

// The bytes on disk of a CP437 name. A character the code set has no form of
// becomes "_" (a name the user typed has none: the keys come in through the
// same code set).
std::string DiskName(std::string_view cp437, CodeSet set = NameCodeSet());

// The CP437 name of a name on disk; nothing when the code page cannot spell
// it, so that no file is shown under a name that leads elsewhere.
std::optional<std::string> NameOnDisk(std::string_view bytes, CodeSet set = NameCodeSet());

// A command-line word, or a path the system gives, in CP437: a character the
// code page has not is left out.
std::string LocaleWord(std::string_view bytes, CodeSet set = NameCodeSet());

}  // namespace platform
