#include "platform/plain_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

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
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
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

// Writes all of bytes at the file's start, then cuts the file to their length.
// pwrite, so that the file offset plays no part in what is left afterwards.
bool WriteFromStart(int fd, std::string_view bytes) {
  off_t at = 0;
  while (static_cast<std::size_t>(at) < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + at, bytes.size() - static_cast<std::size_t>(at), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
  }
  return ::ftruncate(fd, at) == 0 && ::fsync(fd) == 0;
}

bool ReadWhole(int fd, std::string& bytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t have = 0;
  while (have < bytes.size()) {
    ssize_t n = ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return true;
}

// An error the write would meet for sure: a file-size limit below the new
// length (EFBIG), or less room on the file system than the file grows by
// (ENOSPC). 0 when none is known.
int KnownWriteFailure(int fd, std::size_t newSize) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && newSize > limit.rlim_cur)
    return EFBIG;
  struct stat st {};
  struct statvfs fs {};
  if (::fstat(fd, &st) != 0 || ::fstatvfs(fd, &fs) != 0 || fs.f_frsize == 0) return 0;
  const auto block = static_cast<std::uint64_t>(fs.f_frsize);
  const std::uint64_t needed = (newSize + block - 1) / block * block;
  const std::uint64_t have = static_cast<std::uint64_t>(st.st_blocks) * 512 +
                             static_cast<std::uint64_t>(fs.f_bavail) * block;
  return needed > have ? ENOSPC : 0;
}

// Precondition: target is a writable regular file. Its old bytes are read
// first, so that a write that fails part-way can put them back.
WriteOutcome WriteInPlace(const std::string& target, std::string_view bytes) {
  Descriptor fd(OpenRegular(target, O_RDWR));
  std::string old;
  if (fd.get() < 0 || !ReadWhole(fd.get(), old)) return WriteOutcome::kFailedUnchanged;
  if (int known = KnownWriteFailure(fd.get(), bytes.size()); known != 0) {
    errno = known;
    return WriteOutcome::kFailedUnchanged;
  }
  if (WriteFromStart(fd.get(), bytes))
    return fd.Close() ? WriteOutcome::kWritten : WriteOutcome::kFailedDamaged;
  const int err = errno;
  const bool restored = WriteFromStart(fd.get(), old);
  errno = err;
  return restored ? WriteOutcome::kFailedRestored : WriteOutcome::kFailedDamaged;
}

// A link to nothing yet: the file is made where the link points. What a
// failed write made is taken away again.
WriteOutcome CreateThroughLink(const std::string& link, std::string_view bytes) {
  Descriptor fd(OpenRegular(link, O_WRONLY | O_CREAT));
  if (fd.get() < 0) return WriteOutcome::kFailedUnchanged;
  if (FlushAndClose(fd, bytes)) return WriteOutcome::kWritten;
  const int err = errno;
  const std::string made = ResolvedPath(link);
  if (!made.empty()) ::unlink(made.c_str());
  errno = err;
  return WriteOutcome::kFailedUnchanged;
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
    const int err = errno;
    ::unlink(temporary.c_str());
    errno = err;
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
    if (resolved.empty()) return CreateThroughLink(target, bytes);
    target = resolved;
    if (::stat(target.c_str(), &old) != 0) return WriteOutcome::kFailedUnchanged;
  }
  // A file that may not be written keeps its content, as it would if it were
  // truncated in place; a FIFO or a device is no file to save into.
  if (!S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EACCES;
    return WriteOutcome::kFailedUnchanged;
  }
  if (::access(target.c_str(), W_OK) != 0) return WriteOutcome::kFailedUnchanged;
  // A rename would split the links, and needs a directory that may be written.
  if (old.st_nlink > 1 || ::access(DirectoryOf(target).c_str(), W_OK | X_OK) != 0)
    return WriteInPlace(target, bytes);
  return WriteBeside(target, bytes, &old);
}

std::optional<FileStamp> StampOf(std::string_view name) {
  struct stat st {};
  if (::stat(DiskPath(name).c_str(), &st) != 0) return std::nullopt;
  return FileStamp{
      .device = static_cast<std::int64_t>(st.st_dev),
      .inode = static_cast<std::int64_t>(st.st_ino),
      .modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
      .size = static_cast<std::int64_t>(st.st_size)};
}

bool WriteNewPrivateFile(const std::string& path, std::string_view bytes) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) return false;
  if (FlushAndClose(fd, bytes)) {
    SyncDirectory(DirectoryOf(path));
    return true;
  }
  const int err = errno;
  ::unlink(path.c_str());
  errno = err;
  return false;
}

std::string WriteUnguessableFile(const std::string& dir, std::string_view prefix, std::string_view suffix,
                                 std::string_view bytes) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = dir + "/" + std::string(prefix);
    for (int i = 0; i < 8; ++i) path += kLetters[pick(entropy)];
    path += suffix;
    if (WriteNewPrivateFile(path, bytes)) return path;
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string StateFolder(bool create) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  std::string base;
  if (state != nullptr && state[0] == '/')  // a relative one is to be ignored
    base = state;
  else if (home != nullptr && home[0] == '/')
    base = std::string(home) + "/.local/state";
  else
    return {};
  const std::string folder = base + "/vokabeltrainer";
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? folder : std::string();
  if (!create) return {};
  // Each missing part is made for this user only, as the base folder should be.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (slash == std::string::npos) break;
  }
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? folder : std::string();
}

std::vector<std::string> OwnFilesIn(const std::string& dir, std::string_view prefix, std::string_view suffix,
                                    bool writableOnly) {
  std::vector<std::string> found;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return found;
  while (dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size())
      continue;
    const std::string path = dir + "/" + e->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (writableOnly && (st.st_mode & S_IWUSR) == 0) continue;
    found.push_back(path);
  }
  ::closedir(d);
  std::sort(found.begin(), found.end());
  return found;
}

std::string AbsoluteFolder(const std::string& folder) {
  std::string resolved = ResolvedPath(folder);
  return resolved.empty() ? folder : resolved;
}

bool FolderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

bool MakeReadOnly(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && ::chmod(path.c_str(), st.st_mode & 07555) == 0;
}

bool EraseFile(std::string_view name) { return ::unlink(platform::DiskPath(name).c_str()) == 0; }

}  // namespace platform
