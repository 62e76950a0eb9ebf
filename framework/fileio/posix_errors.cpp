#include "framework/fileio/posix_errors.h"

#include <cerrno>

#include "framework/fileio/net_file.h"
#include "platform/dos_files.h"

namespace {

constexpr std::int16_t kGeneralFailure = 31;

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
  if (err == ENOENT && !platform::FolderOfPathExists(path)) return dos_error::PathNotFound;
  return DosCodeOf(err);
}
