#include "framework/fileio/net_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>

#include "framework/fileio/posix_errors.h"
#include "platform/dos_files.h"
#include "platform/regular_file.h"

namespace {

// The name as DOS would see it: up to its first zero byte.
std::string_view DosName(std::string_view name) { return name.substr(0, name.find('\0')); }

void RecordOutcome(NetFile& f, const char* operation) {
  if (f.Result == 0) return;
  f.ErrorCode = f.Result;
  f.ErrorOp = operation;
  f.ErrorFile = f.Name;
}

void CloseQuietly(int fd) {
  if (fd >= 0) ::close(fd);
}

// Opens path (UTF-8) and takes the lock (0 for none). Returns the descriptor,
// or -1 with the DOS code in code.
int OpenLocked(const std::string& path, int flags, int lock, std::int16_t& code) {
  // Only a regular file: DOS opens no directory and knows no FIFO or device.
  int fd = platform::OpenRegular(path, flags);
  if (fd < 0) {
    code = DosOpenCodeOf(errno, path);
    return -1;
  }
  // With standard input or output closed, open hands out 0, 1 or 2; a file there
  // would be mistaken for a standard stream, so it moves higher.
  if (fd <= 2) {
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    int err = errno;
    ::close(fd);
    if (moved < 0) {
      code = DosCodeOf(err);
      return -1;
    }
    fd = moved;
  }
  if (fd > std::numeric_limits<std::int16_t>::max()) {
    ::close(fd);
    code = dos_error::TooManyOpenFiles;
    return -1;
  }
  if (lock != 0) {
    int r;
    do r = ::flock(fd, lock | LOCK_NB);
    while (r < 0 && errno == EINTR);
    // Only a lock held elsewhere is a conflict; a file system that cannot lock
    // at all is used without one, as DOS used local files without SHARE.
    if (r < 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      code = dos_error::SharingViolation;
      return -1;
    }
  }
  code = 0;
  return fd;
}

enum class OpenKind { In, Look, Create };

void Open(OpenKind kind, std::string_view name, NetFile& f) {
  // The record cannot reach an old descriptor any more once it is reopened.
  CloseQuietly(f.Descriptor);
  f.Descriptor = -1;
  f.Handle = 0;
  f.IsOpen = false;

  f.Result = 0;
  f.ErrorCode = 0;
  f.ErrorOp.clear();
  f.ErrorFile.clear();
  f.Name = std::string(name);

  std::string_view dosName = DosName(name);
  std::int16_t code = 0;
  int fd = -1;
  const char* operation = "OpenIn";
  switch (kind) {
    case OpenKind::In:
      fd = OpenLocked(platform::DiskPath(dosName), O_RDONLY, LOCK_SH, code);
      break;
    case OpenKind::Look:
      // Deny none: this reader neither blocks nor is blocked by other opens.
      operation = "OpenLook";
      fd = OpenLocked(platform::DiskPath(dosName), O_RDONLY, 0, code);
      break;
    case OpenKind::Create:
      operation = "OpenCreate";
      fd = OpenLocked(platform::DiskPath(dosName), O_RDWR, LOCK_EX, code);
      if (code == dos_error::FileNotFound || code == dos_error::PathNotFound) {
        // No O_TRUNC: a file that appeared meanwhile keeps its content.
        std::string path = platform::NewFilePath(dosName);
        fd = OpenLocked(path, O_RDWR | O_CREAT, LOCK_EX, code);
      }
      break;
  }
  f.Result = code;
  if (code == 0) {
    f.Descriptor = fd;
    f.Handle = static_cast<std::int16_t>(fd);
  }
  RecordOutcome(f, operation);
  if (f.Result == 0) f.IsOpen = true;
}

// Writes all of bytes; DOS reports a full disk as a short write.
std::int16_t WriteAll(int fd, std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (fd < 0) return dos_error::InvalidHandle;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) return dos_error::ShortWrite;
      return DosCodeOf(errno);
    }
    if (n == 0) return dos_error::ShortWrite;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

NetFile::~NetFile() { CloseQuietly(Descriptor); }

void OpenIn(std::string_view name, NetFile& f) { Open(OpenKind::In, name, f); }

void OpenLook(std::string_view name, NetFile& f) { Open(OpenKind::Look, name, f); }

void OpenCreate(std::string_view name, NetFile& f) { Open(OpenKind::Create, name, f); }

void Close(NetFile& f) {
  if (f.Descriptor < 0) return;
  // Linux releases the descriptor even when close reports EINTR.
  f.Result = ::close(f.Descriptor) == 0 || errno == EINTR ? 0 : DosCodeOf(errno);
  RecordOutcome(f, "Close");
  f.IsOpen = false;
  f.Handle = 0;
  f.Descriptor = -1;
  f.Name.clear();
}

void Truncate(NetFile& f) {
  if (f.Descriptor < 0) {
    f.Result = dos_error::InvalidHandle;
  } else {
    off_t at = ::lseek(f.Descriptor, 0, SEEK_CUR);
    int r = at < 0 ? -1 : ::ftruncate(f.Descriptor, at);
    f.Result = r == 0 ? 0 : DosCodeOf(errno);
  }
  RecordOutcome(f, "Truncate");
}

void BlockRead(void* buffer, std::uint16_t count, NetFile& f) {
  if (f.Descriptor < 0) {
    f.Result = dos_error::InvalidHandle;
  } else {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    f.Result = 0;
    while (done < count) {
      ssize_t n = ::read(f.Descriptor, out + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        f.Result = DosCodeOf(errno);
        break;
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (f.Result == 0 && done < count) f.Result = dos_error::ShortRead;
  }
  RecordOutcome(f, "BlockRead");
}

void Seek(std::int32_t position, NetFile& f) {
  if (f.Descriptor < 0) {
    f.Result = dos_error::InvalidHandle;
  } else {
    auto at = static_cast<off_t>(static_cast<std::uint32_t>(position));
    f.Result = ::lseek(f.Descriptor, at, SEEK_SET) < 0 ? DosCodeOf(errno) : 0;
  }
  RecordOutcome(f, "Seek");
}

void Write(std::string_view text, NetFile& f) {
  f.Result = WriteAll(f.Descriptor, text);
  RecordOutcome(f, "Write");
}

void WriteLn(std::string_view text, NetFile& f) {
  f.Result = WriteAll(f.Descriptor, text);
  if (f.Result == 0) f.Result = WriteAll(f.Descriptor, "\r\n");
  RecordOutcome(f, "WriteLn");
}
