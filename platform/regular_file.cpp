/*
 * Opens a path and hands it out only once fstat on the open descriptor has shown a regular file,
 * so the check and the later I/O concern the same file.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

int OpenRegular(const std::string& path, int flags, mode_t mode) {
  const bool truncate = (flags & O_TRUNC) != 0;
  int fd;
  // O_TRUNC is held back because open would cut the file before its type is known; ftruncate does
  // it after the check.
  do fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENXIO) errno = EACCES;  // a FIFO without a reader, a device without its driver
    return -1;
  }
  struct stat st {};
  int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? EACCES : 0;
  if (err == 0) {
    int open = ::fcntl(fd, F_GETFL);
    bool ready = open >= 0 && ::fcntl(fd, F_SETFL, open & ~O_NONBLOCK) == 0 && (!truncate || ::ftruncate(fd, 0) == 0);
    if (!ready) err = errno;
  }
  if (err != 0) {
    ::close(fd);
    // close may overwrite errno, so the first cause is put back after it.
    errno = err;
    return -1;
  }
  return fd;
}

std::FILE* OpenRegularStream(const std::string& path, const char* mode) {
  const bool write = std::strchr(mode, 'w') != nullptr;
  int fd = OpenRegular(path, write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, mode);
  if (f == nullptr) {
    int err = errno;
    ::close(fd);
    errno = err;
  }
  return f;
}

}  // namespace platform
