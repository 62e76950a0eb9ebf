#include "app/splash/splash.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/core/keyboard.h"
#include "framework/fileio/net_file.h"
#include "platform/console.h"

namespace {

// The pixel buffer is booked on the heap account for as long as it lives.
class PixelBuffer {
 public:
  explicit PixelBuffer(platform::Heap& heap) : heap_(heap) { heap_.Take(kSplashPixelBytes); }
  ~PixelBuffer() { heap_.Give(kSplashPixelBytes); }
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;
  std::uint8_t* data() { return bytes_.data(); }

 private:
  platform::Heap& heap_;
  std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(kSplashPixelBytes);
};

// Every step only when all before it succeeded; true when all did.
bool ReadPicture(std::string_view path, std::int32_t offset, std::uint8_t* pixels, std::uint8_t* palette) {
  NetFile f;
  OpenLook(path, f);
  if (f.Result != 0) return false;
  Seek(offset, f);
  bool read = false;
  if (f.Result == 0) {
    BlockRead(pixels, kSplashPixelBytes, f);
    if (f.Result == 0) {
      BlockRead(palette, kSplashPaletteBytes, f);
      read = f.Result == 0;
    }
  }
  Close(f);
  return read;
}

// Colour values are 0..63; a block with any other is not a picture, as on a
// program file whose appended block was stripped away.
bool IsPalette(const std::array<std::uint8_t, kSplashPaletteBytes>& palette) {
  return std::all_of(palette.begin(), palette.end(), [](std::uint8_t v) { return v <= kSplashMaxColorValue; });
}

// Ends the picture also when the key wait is left by an exception.
struct PictureShown {
  platform::Console& console;
  ~PictureShown() { console.EndPicture(); }
};

}  // namespace

void ShowSplash(std::string_view path, std::int32_t offset) {
  platform::Console& console = platform::Current();
  if (!console.CanShowPicture()) return;
  PixelBuffer pixels(console.Memory());
  std::array<std::uint8_t, kSplashPaletteBytes> palette{};
  if (!ReadPicture(path, offset, pixels.data(), palette.data()) || !IsPalette(palette)) return;
  console.BeginPicture(pixels.data(), palette.data());
  PictureShown shown{console};
  WaitKey();
}
