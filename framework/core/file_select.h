// The file select box: a scrolling list of the files that match a DOS wildcard,
// each shown with its name, date, time and size, from which the user picks one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

// Lists the ordinary files matching mask ("*.VO2", optionally with a directory)
// in a window titled title and lets the user choose one.
// code 0: chosen with ENTER, fileName is the file's full name as it is on disk
// (also when it is longer than the 12 columns the list shows); 27: left with ESC;
// -1: no file matched or memory was short (the box has said so). fileName is
// empty unless a file was chosen. The screen is not restored; the caller redraws.
void Fileselectbox(std::string_view mask, std::string& fileName, std::string_view title, std::int16_t& code);

// The 40-character list text of one file: name (12 columns), date, time, size.
// A longer name is shortened as ShortenedName does ("Vokabeln-Teil-1.vo2" as
// "Voka~l-1.vo2").
std::string FileSelectEntryText(const platform::DirEntry& file);

// The names as the list shows them, in the same order: names that would look
// the same once shortened each keep in view where they part from the others
// ("Lektion-01-Englisch.vo2" and "Lektion-02-Englisch.vo2" as "Lek~1-E~.vo2"
// and "Lek~2-E~.vo2").
std::vector<std::string> FileSelectNames(const std::vector<std::string>& names);
