#include "platform/plain_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dos_files.h"
#include "platform/regular_file.h"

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

bool FlushAndClose(Descriptor& fd, std::string_view bytes) {
  bool ok = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  return fd.Close() && ok;
}

// The path the link finally points to, with every directory part resolved;
// empty when it points to nothing.
std::string ResolvedPath(const std::string& link) {
  char* resolved = ::realpath(link.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string path = resolved;
  std::free(resolved);  // NOLINT(cppcoreguidelines-no-malloc): realpath allocates with malloc
  return path;
}

// Precondition: target is writable (or, with create, may be made). Once the old
// content is cut off, a failure leaves the file damaged.
WriteOutcome WriteInPlace(const std::string& target, std::string_view bytes, bool create) {
  Descriptor fd(OpenRegular(target, O_WRONLY | O_TRUNC | (create ? O_CREAT : 0)));
  if (fd.get() < 0) return WriteOutcome::kFailedUnchanged;
  return FlushAndClose(fd, bytes) ? WriteOutcome::kWritten : WriteOutcome::kFailedDamaged;
}

// Writes a temporary file beside target and renames it over target. old, when
// given, is the file replaced: its mode, owner and group go to the new one (the
// owner only for a user who may give files away, the group where this user
// belongs to it; the mode after them, since a change of owner clears set-id bits).
WriteOutcome WriteBeside(const std::string& target, std::string_view bytes, const struct stat* old) {
  const std::string temporary = TemporaryPathBeside(target);
  ::unlink(temporary.c_str());  // left behind by an earlier run of this process number
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return WriteOutcome::kFailedUnchanged;
  bool ok = true;
  if (old != nullptr) {
    // As far as it goes: neither is a reason to fail the save.
    [[maybe_unused]] const bool kept = ::fchown(fd.get(), old->st_uid, old->st_gid) == 0 ||
                                       ::fchown(fd.get(), static_cast<uid_t>(-1), old->st_gid) == 0;
    ok = ::fchmod(fd.get(), old->st_mode & 07777) == 0;
  }
  ok = ok && FlushAndClose(fd, bytes);
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return WriteOutcome::kFailedUnchanged;
  }
  SyncDirectory(DirectoryOf(target));
  return WriteOutcome::kWritten;
}

}  // namespace

bool ReadFileStart(std::string_view name, std::size_t limit, std::string& bytes) {
  bytes.clear();
  Descriptor fd(OpenRegular(DiskPath(name), O_RDONLY));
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

WriteOutcome ReplaceFileContent(std::string_view name, std::string_view bytes) {
  std::string target = DiskPath(name);
  struct stat old {};
  if (::lstat(target.c_str(), &old) != 0) target = NewFilePath(name);
  return ReplacePathContent(target, bytes);
}

WriteOutcome ReplacePathContent(const std::string& path, std::string_view bytes) {
  std::string target = path;
  struct stat old {};
  if (::lstat(target.c_str(), &old) != 0) return WriteBeside(target, bytes, nullptr);
  if (S_ISLNK(old.st_mode)) {
    std::string resolved = ResolvedPath(target);
    // A link to nothing yet: the file is made where the link points.
    if (resolved.empty()) return WriteInPlace(target, bytes, true);
    target = resolved;
    if (::stat(target.c_str(), &old) != 0) return WriteOutcome::kFailedUnchanged;
  }
  // A file that may not be written keeps its content, as it would if it were
  // truncated in place; a FIFO or a device is no file to save into.
  if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0) return WriteOutcome::kFailedUnchanged;
  // A rename would split the links, and needs a directory that may be written.
  if (old.st_nlink > 1 || ::access(DirectoryOf(target).c_str(), W_OK | X_OK) != 0)
    return WriteInPlace(target, bytes, false);
  return WriteBeside(target, bytes, &old);
}

bool EraseFile(std::string_view name) { return ::unlink(platform::DiskPath(name).c_str()) == 0; }

}  // namespace platform
