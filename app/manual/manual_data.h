// The manual as the viewer reads it: the scrambled block and its key, made at
// build time by tools/manual_scrambler from handbuch.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern const std::string_view kManualKey;
extern const std::uint8_t kManualData[];
extern const std::size_t kManualDataSize;
