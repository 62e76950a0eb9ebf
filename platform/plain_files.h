// The plain file access of the vocabulary files: read a file's first bytes,
// replace a file's content without ever losing the old one, erase a file.
// Names are CP437 and matched without regard to case: an existing file is used
// under the name it really has, a new file gets its name upper-cased.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads at most limit bytes from the start of the file into bytes. False when
// the file cannot be opened or a read fails.
bool ReadFileStart(std::string_view name, std::size_t limit, std::string& bytes);

// How a write of a whole file ended. On a failure errno says why.
enum class WriteOutcome {
  kWritten,
  kFailedUnchanged,  // nothing was changed: an existing file keeps its old content
  kFailedRestored,   // written in place, the write failed and the old bytes were put back
  kFailedDamaged,    // written in place and cut short, the old bytes could not be put back
};

// Writes bytes as the file's whole content. Where it can, the new content goes
// to a temporary file beside the target, is flushed to the disk and then renamed
// over the target, so that the target holds either its old content or the whole
// new one; the replaced file's mode, owner and group are kept as far as this
// user may set them. A link is followed: its target is replaced in its own
// directory and the link stays. A file the rename would not replace as the same
// file, one with several hard links or one in a directory this user may not
// write, is written in place (truncated, written, flushed). A file that may not
// be written, and anything but a regular file, is left alone. On any failure a
// temporary file is removed.
WriteOutcome ReplaceFileContent(std::string_view name, std::string_view bytes);

// The same replace for a path taken exactly as given (UTF-8, no matching of
// case, no upper-casing of a new name), for programs that name their files
// the way the system does.
WriteOutcome ReplacePathContent(const std::string& path, std::string_view bytes);

// The identity of a file (device and inode) and its last change: a file that
// someone else wrote or replaced since has another stamp.
struct FileStamp {
  std::int64_t device = 0;
  std::int64_t inode = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t size = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file the name means (a link followed); nothing when there
// is no such file.
std::optional<FileStamp> StampOf(std::string_view name);

// Makes the file at the UTF-8 path, which must not exist yet (a link there is
// not followed), readable and writable by this user only, with bytes as its
// content, flushed to the disk. False with errno set when it cannot; a file
// begun is removed.
bool WriteNewPrivateFile(const std::string& path, std::string_view bytes);

// The same under a name no one can foresee, in dir: prefix, eight random
// letters or digits, suffix. The path written, or empty.
std::string WriteUnguessableFile(const std::string& dir, std::string_view prefix, std::string_view suffix,
                                 std::string_view bytes);

// This user's folder for what the program keeps between runs:
// $XDG_STATE_HOME/vokabeltrainer, or ~/.local/state/vokabeltrainer; with
// create, made (each missing part 0700) when missing. Empty when there is none.
std::string StateFolder(bool create);

// The regular files in dir whose names start with prefix and end with suffix
// and that belong to this user (with writableOnly: that the user may still
// write), sorted, as UTF-8 paths.
std::vector<std::string> OwnFilesIn(const std::string& dir, std::string_view prefix, std::string_view suffix,
                                    bool writableOnly);

// The folder (UTF-8) as an absolute path with every link resolved; the path
// as given when it cannot be resolved.
std::string AbsoluteFolder(const std::string& folder);

// True when this user may make and replace files in the folder (UTF-8).
bool FolderWritable(const std::string& folder);

// Takes away every write permission of the file.
bool MakeReadOnly(const std::string& path);

// Removes the file. False when it cannot be removed.
bool EraseFile(std::string_view name);

}  // namespace platform
