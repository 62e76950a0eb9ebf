// UTF-8 text as the exchange files hold it: validation with the place of the
// first bad byte, decoding, lines and positions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/exchange_lesson.h"

namespace vo2 {

// The text without a leading byte order mark.
std::string_view WithoutBom(std::string_view text);

// Where the first byte that is not part of a well-formed UTF-8 sequence
// stands, or nothing when the whole text is UTF-8.
std::optional<FormatError> FindInvalidUtf8(std::string_view text);

// The code points of well-formed UTF-8 text.
std::u32string DecodeUtf8(std::string_view text);

// Line and column (both from 1, the column in characters) of a byte offset.
FormatError PositionAt(std::string_view text, std::size_t offset, std::string message);

// The lines of the text, each without its LF or CR LF; no empty last line
// after a final line break.
std::vector<std::string_view> SplitLines(std::string_view text);

// Without blanks at either end.
std::string_view TrimBlanks(std::string_view text);
// Without blanks at the end.
std::string_view TrimTrailingBlanks(std::string_view text);

}  // namespace vo2
