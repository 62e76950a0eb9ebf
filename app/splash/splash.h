// The splash picture: 320 x 200 pixels with a 256-colour palette, stored as
// the last 64768 bytes of the program file.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t kSplashPixelBytes = 64000;
inline constexpr std::int32_t kSplashPaletteBytes = 768;
inline constexpr std::int32_t kSplashBlockBytes = kSplashPixelBytes + kSplashPaletteBytes;
inline constexpr std::uint8_t kSplashMaxColorValue = 63;

// Shows the picture that starts at offset in the file at path and waits for a
// key, when the display can show it; otherwise, or when the picture cannot be
// read completely, or its palette holds a value above 63, does nothing. The text screen is left as it was.
void ShowSplash(std::string_view path, std::int32_t offset);
