// Typographic characters that code page 437 lacks, written as the nearest
// characters it has: curly quotes as straight ones, the ellipsis as three
// dots, dashes as a hyphen and the like (vo2 import --translit).
#pragma once

#include <optional>
#include <string_view>

namespace vo2 {

// The UTF-8 text that stands in for c, or nothing when there is none.
std::optional<std::string_view> NearestCp437(char32_t c);

}  // namespace vo2
