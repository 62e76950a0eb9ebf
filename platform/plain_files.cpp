#include "platform/plain_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/dos_files.h"

namespace platform {

namespace {

// Closes the descriptor when the scope ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target, so that a file left behind by a crash does
// not show up in the file lists; the process number keeps two running programs
// apart.
std::string TemporaryPathBeside(const std::string& target) {
  std::size_t slash = target.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
  return dir + "." + file + "." + std::to_string(::getpid()) + ".$$$";
}

// The rename is on the disk only when the directory is; the new content is in
// place already, so a failure here is not reported.
void SyncDirectory(const std::string& dir) {
  Descriptor d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0) ::fsync(d.get());
}

}  // namespace

bool ReadFileStart(std::string_view name, std::size_t limit, std::string& bytes) {
  bytes.clear();
  Descriptor fd(::open(platform::DiskPath(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  bytes.resize(limit);
  std::size_t have = 0;
  while (have < limit) {
    ssize_t n = ::read(fd.get(), bytes.data() + have, limit - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return fd.Close();
}

bool ReplaceFileContent(std::string_view name, std::string_view bytes) {
  std::string target = platform::DiskPath(name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) target = platform::Cp437ToUtf8(platform::NewFileName(name));
  // A file that may not be written keeps its content, as it would if it were
  // truncated in place.
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;
  const std::string temporary = TemporaryPathBeside(target);

  ::unlink(temporary.c_str());  // left behind by an earlier run of this process number
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return false;
  bool ok = (!exists || ::fchmod(fd.get(), old.st_mode & 07777) == 0) && WriteAll(fd.get(), bytes) &&
            ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(DirectoryOf(target));
  return true;
}

bool EraseFile(std::string_view name) { return ::unlink(platform::DiskPath(name).c_str()) == 0; }

}  // namespace platform
