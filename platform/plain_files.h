// The plain file access of the vocabulary files: read a file's first bytes,
// replace a file's content without ever losing the old one, erase a file.
// Names are CP437 and matched without regard to case: an existing file is used
// under the name it really has, a new file gets its name upper-cased.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads at most limit bytes from the start of the file into bytes. False when
// the file cannot be opened or a read fails.
bool ReadFileStart(std::string_view name, std::size_t limit, std::string& bytes);

// How a write of a whole file ended.
enum class WriteOutcome {
  kWritten,
  kFailedUnchanged,  // nothing was changed: an existing file keeps its old content
  kFailedDamaged,    // the file was being written in place: what is there is unusable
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

// Removes the file. False when it cannot be removed.
bool EraseFile(std::string_view name);

}  // namespace platform
