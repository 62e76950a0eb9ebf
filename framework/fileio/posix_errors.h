// How the file layer turns a POSIX errno into the DOS error code that the
// program's texts and callers know.
#pragma once

#include <cstdint>
#include <string_view>

// The DOS code for a failed read, write, seek, truncate or close.
std::int16_t DosCodeOf(int err);

// The DOS code for a failed open or create of path (a UTF-8 path): a missing
// file is 2 when its directory exists and 3 when the directory is missing.
std::int16_t DosOpenCodeOf(int err, std::string_view path);
