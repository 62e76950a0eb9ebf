// Opening only what can be a DOS file: a regular file. A FIFO, a device or a
// socket under a name the program opens would block the open or a read for
// good, so the open never waits (O_NONBLOCK) and anything but a regular file is
// refused before a byte is read or written.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace platform {

// Opens the UTF-8 path with the given open flags (O_CLOEXEC is added). O_TRUNC
// cuts the file only once it is known to be a regular file. Returns the
// descriptor, or -1 with errno set: EISDIR for a directory, EACCES for any
// other file that is not a regular one.
int OpenRegular(const std::string& path, int flags, mode_t mode = 0666);

// The same as a stdio stream: "rb" reads an existing file, "wb" creates or
// truncates one. nullptr with errno set as above.
std::FILE* OpenRegularStream(const std::string& path, const char* mode);

}  // namespace platform
