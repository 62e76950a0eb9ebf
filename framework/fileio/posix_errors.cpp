#include "framework/fileio/posix_errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "framework/fileio/net_file.h"

namespace {

constexpr std::int16_t kGeneralFailure = 31;

bool DirectoryOfExists(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return true;  // the current directory
  std::string dir(path.substr(0, slash == 0 ? 1 : slash));
  struct stat st {};
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::int16_t DosCodeOf(int err) {
  switch (err) {
    case ENOENT:
      return dos_error::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos_error::PathNotFound;
    case EMFILE:
    case ENFILE:
      return dos_error::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EINVAL:    // ftruncate of a file opened for reading only
    case EBADF:     // only reached with an open descriptor: the wrong access mode
    case ENOSPC:    // no room for a new directory entry
    case EDQUOT:
    case EFBIG:
      return dos_error::AccessDenied;
    case EWOULDBLOCK:
      return dos_error::SharingViolation;
    default:
      return kGeneralFailure;
  }
}

std::int16_t DosOpenCodeOf(int err, std::string_view path) {
  if (err == ENOENT && !DirectoryOfExists(path)) return dos_error::PathNotFound;
  return DosCodeOf(err);
}
