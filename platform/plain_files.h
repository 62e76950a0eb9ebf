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

// Writes bytes to a temporary file beside the target, flushes it to the disk and
// then renames it over the target, so that the target holds either its old
// content or the whole new one. A replaced file keeps its permissions; one that
// may not be written is left alone and gives false. On any
// failure the temporary file is removed and false is returned.
bool ReplaceFileContent(std::string_view name, std::string_view bytes);

// Removes the file. False when it cannot be removed.
bool EraseFile(std::string_view name);

}  // namespace platform
