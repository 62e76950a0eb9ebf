// The stored text forms of the 13 variable types: the empty form of a type and
// the normalisation of any text (a value the program sets, or what the user
// typed) into that form. Pure functions; the only outside input is the start
// day's year (gStartup.TodayYear) for dates with a two-digit or missing year.
#pragma once

#include <string>

#include "framework/variables/var_desc.h"

// The empty form of d's type ("     0.00" for D2, blanks for most types).
std::string V_EMPTY(const VarDesc& d);

// Normalises text into d's stored form in place: numbers aligned and rounded,
// dates and times completed and zero-padded, unreadable input blanked. An
// empty text becomes V_EMPTY(d). The result has d.Width characters, except for
// a B number too wide for its field, which comes back longer (storing keeps
// only the first Width characters).
void V_FORMAT(std::string& text, const VarDesc& d);

// The century (1900 or 2000) of a two-digit year yy, in a window around the
// start day's year.
int CenturyOf(int yy);
