// Messages outside the screens (--help, standard error, vo2) in the user's
// language, through gettext. The screens themselves stay as they are.
#pragma once

#include <string>

namespace platform {

// The text of an English message in the language of the user's locale
// (LC_ALL, LC_MESSAGES, LANG; LANGUAGE picks among several), in UTF-8; the
// English text itself when there is no translation. Pass it through
// LocaleText() before it goes out. The first call sets the locale of
// LC_MESSAGES alone: number formats and the character type stay "C".
//
// Give it string literals only: xgettext finds the messages by this name.
std::string Translate(const char* english);

}  // namespace platform
