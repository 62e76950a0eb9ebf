// The DOS directory services on a POSIX file system. Names inside the program
// are CP437; names on disk are in the locale's code set (locale_names.h). DOS names are case-insensitive, so
// every search and existence test here matches names without regard to case, and a file found on disk is used
// by the name it really has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirEntry {
  std::string name;  // CP437, without the directory part, as it is on disk
  std::int64_t size = 0;
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0;  // local time
  bool isDirectory = false;
};

// True when name matches a DOS wildcard pattern ("*.VO2", "HC?.C80"), ignoring
// case: "*" matches any run of characters, "?" any one character; "*.*" matches
// every name.
bool WildcardMatch(std::string_view name, std::string_view pattern);

// Find first / find next over a pattern with an optional directory part
// ("*.VO2", "lessons/*.VO2"). Only regular files and directories are found:
// a FIFO, a device or a socket is not a file here. regularOnly keeps only
// regular files that are not hidden (no dot files, no directories).
// The order is the directory's own order.
std::vector<DirEntry> FindFiles(std::string_view pattern, bool regularOnly);

// The path under which an existing file of this name (matched without regard to
// case in its directory) really lives, as a path for the C library in the
// locale's code set; the name itself, converted, when no such file exists.
std::string DiskPath(std::string_view cp437Name);

// True when the directory holds an entry of this name (matched without regard
// to case) of any kind: a file, a directory, a FIFO, a link to nothing.
bool NameTaken(std::string_view cp437Name);

// True when the folder of the UTF-8 path is a directory: the part before the
// last "/" ("/" itself for "/name"), the current directory for a bare name.
bool FolderOfPathExists(std::string_view utf8Path);

// The name a new file gets: the file part upper-cased, as DOS writes names.
std::string NewFileName(std::string_view cp437Name);
// The path on disk of a new file of this name (NewFileName, converted).
std::string NewFilePath(std::string_view cp437Name);

// Free bytes on the file system that holds the current directory.
std::int64_t FreeBytesOfCurrentDirectory();

}  // namespace platform
