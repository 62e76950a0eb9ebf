/*
 * Looks up DOS-style names in POSIX directories. Names are compared in the program's code page,
 * while system calls get the spelling in the disk's code set, so each lookup converts in both
 * directions. A directory that cannot be opened raises no error: a search comes back empty, and a
 * path lookup falls back to the converted name.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cctype>
#include <ctime>
#include <optional>

#include "platform/locale_names.h"

namespace platform {
namespace {

// toupper is undefined for negative values other than EOF, and bytes above 0x7F are negative where
// char is signed, hence the cast.
char Fold(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Greedy matching that backtracks only to the latest "*". For "AB.VO2" and "*.VO2" the star first
// takes nothing, then "A", then "AB", after which the rest matches character by character.
bool Match(std::string_view n, std::string_view p) {
  std::size_t ni = 0, pi = 0, starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || Fold(p[pi]) == Fold(n[ni]))) {
      ++ni;
      ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starN = ni;
    } else if (starP != std::string_view::npos) {
      // Lets the latest star swallow one more character and retries the pattern just behind it.
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && (p[pi] == '*' || p[pi] == '.')) ++pi;  // "NAME.*" also finds "NAME"
  return pi == p.size();
}

void SplitPath(std::string_view path, std::string& dir, std::string& file) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) {
    dir = ".";
    file = std::string(path);
  } else {
    // A slash in first place is kept, so "/NAME" yields the directory "/" and not an empty string.
    dir = std::string(path.substr(0, slash == 0 ? 1 : slash));
    file = std::string(path.substr(slash + 1));
  }
}

}  // namespace

bool WildcardMatch(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  return Match(name, pattern);
}

std::vector<DirEntry> FindFiles(std::string_view pattern, bool regularOnly) {
  const CodeSet set = NameCodeSet();
  std::vector<DirEntry> found;
  std::string dirPart, filePattern;
  SplitPath(pattern, dirPart, filePattern);
  dirPart = DiskName(dirPart, set);
  DIR* dir = opendir(dirPart.c_str());
  if (dir == nullptr) return found;
  while (dirent* e = readdir(dir)) {
    std::string diskName = e->d_name;
    if (diskName == "." || diskName == "..") continue;
    const std::optional<std::string> spelt = NameOnDisk(diskName, set);
    if (!spelt) continue;  // a name the code page cannot spell
    const std::string& name = *spelt;
    if (!WildcardMatch(name, filePattern)) continue;
    struct stat st {};
    std::string full = dirPart == "." ? diskName : dirPart + "/" + diskName;
    // stat follows links, so a link is listed with its target's type, size and date, and a link to
    // nothing is skipped.
    if (stat(full.c_str(), &st) != 0) continue;
    bool isDir = S_ISDIR(st.st_mode);
    if (!isDir && !S_ISREG(st.st_mode)) continue;  // a FIFO, device or socket is no DOS file
    if (regularOnly && (isDir || diskName[0] == '.')) continue;
    DirEntry d;
    d.name = name;
    d.size = st.st_size;
    d.isDirectory = isDir;
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    found.push_back(d);
  }
  closedir(dir);
  return found;
}

std::string DiskPath(std::string_view cp437Name) {
  const CodeSet set = NameCodeSet();
  std::string path = DiskName(cp437Name, set);
  struct stat st {};
  // An exact spelling wins before the directory is scanned, which matters where two names differ
  // only in case.
  if (stat(path.c_str(), &st) == 0) return path;
  std::string dirPart, want;
  SplitPath(cp437Name, dirPart, want);
  dirPart = DiskName(dirPart, set);
  // Match would take these characters as wildcards and settle on some unrelated file.
  if (want.find_first_of("*?") != std::string::npos) return path;
  DIR* dir = opendir(dirPart.c_str());
  if (dir == nullptr) return path;
  std::string result = path;
  while (dirent* e = readdir(dir)) {
    const std::optional<std::string> n = NameOnDisk(e->d_name, set);
    // Match alone lets a trailing dot in the wanted name go unmatched, so "NAME." would find
    // "NAME"; equal lengths rule that out.
    if (n && n->size() == want.size() && Match(*n, want)) {
      // A bare name stays bare, while "./name" keeps its directory part.
      result = dirPart == "." && path.find('/') == std::string::npos ? std::string(e->d_name)
                                                                     : dirPart + "/" + e->d_name;
      break;
    }
  }
  closedir(dir);
  return result;
}

bool NameTaken(std::string_view cp437Name) {
  struct stat st {};
  // For a link to nothing, stat fails inside DiskPath, the directory scan still finds the entry,
  // and lstat then sees the link itself.
  return lstat(DiskPath(cp437Name).c_str(), &st) == 0;
}

bool FolderOfPathExists(std::string_view utf8Path) {
  std::size_t slash = utf8Path.find_last_of('/');
  if (slash == std::string_view::npos) return true;  // the current directory
  std::string dir(utf8Path.substr(0, slash == 0 ? 1 : slash));
  struct stat st {};
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string NewFileName(std::string_view cp437Name) {
  std::string name(cp437Name);
  std::size_t slash = name.find_last_of('/');
  std::size_t from = slash == std::string::npos ? 0 : slash + 1;
  // Changes only a to z behind the last slash: "lessons/unit.vo2" becomes "lessons/UNIT.VO2", and
  // bytes above 0x7F stay as they are.
  for (std::size_t i = from; i < name.size(); ++i)
    if (name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');
  return name;
}

std::string NewFilePath(std::string_view cp437Name) { return DiskName(NewFileName(cp437Name)); }

std::int64_t FreeBytesOfCurrentDirectory() {
  struct statvfs s {};
  if (statvfs(".", &s) != 0) return 0;
  // Both factors are widened before multiplying, so the product is 64 bits wide even where the
  // fields are narrower. A failed query above reports 0, just like a full disk.
  return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
}

}  // namespace platform
