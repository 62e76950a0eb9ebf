// What the program got from DOS, the BIOS and the PC's video memory, as one
// interface. Two implementations: the real terminal and the scripted headless
// console of the tests. The framework reaches the current one through
// platform::Current().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/heap.h"

namespace platform {

// One text page: 2000 cells of character (CP437) and attribute
// (background * 16 + foreground), row by row, 80 cells a row.
constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kCells = kRows * kColumns;
using TextPage = std::array<std::uint8_t, 2 * kCells>;

class Console {
 public:
  virtual ~Console() = default;

  // The colour text memory has two pages: 0 is shown, 1 is hidden. The
  // monochrome memory is page 0 as well.
  TextPage& Page(int n) { return pages_[n & 1]; }
  const TextPage& Page(int n) const { return pages_[n & 1]; }

  // Shows page 0 as it is now. Also done by the console itself before every key
  // wait and poll.
  virtual void Present() = 0;

  // DOS console input without echo: blocks; an extended key arrives as 0 and
  // then its scan code on the next call.
  virtual int ReadChar() = 0;
  // DOS input status: true when ReadChar would not block.
  virtual bool CharWaiting() = 0;

  virtual void Beep() = 0;
  // BIOS cursor shape; start line 0x20 hides the cursor.
  virtual void SetCursorShape(int start, int end) = 0;

  // Bytes to standard output (display mode 0 and the text printed before the
  // screen is taken over). CP437; ESC, CR, LF and BEL keep their meaning.
  virtual void WriteOutput(std::string_view bytes) = 0;

  // BIOS video mode: 3 for a colour display, 7 for monochrome.
  virtual int VideoMode() = 0;
  // True when two of the BIOS service vectors are equal (never on a real
  // terminal; tests can say so).
  virtual bool BiosVectorsShared() { return false; }

  // The 320 x 200 picture with 256 colours (VGA mode 13h).
  virtual bool CanShowPicture() = 0;
  // Shows pixels (64000 palette indexes, top row first) with the palette (256
  // entries of red, green, blue, 0..63) until EndPicture; key reads go on as
  // usual meanwhile.
  virtual void BeginPicture(const std::uint8_t* pixels, const std::uint8_t* palette) = 0;
  virtual void EndPicture() = 0;

  // The wall clock; the date and the seed are read from it.
  virtual WallTime Now() = 0;
  // The local date.
  Date Today() { return LocalDate(Now()); }
  // Seed for the random generator: the time of day in hundredths.
  std::uint32_t TimeOfDaySeed() { return HundredthsOfDay(Now()); }
  // Full path of the running program file.
  virtual std::string ProgramPath() = 0;
  // Free bytes on the file system of the current directory.
  virtual std::int64_t FreeDiskBytes() = 0;

  Heap& Memory() { return heap_; }

 private:
  std::array<TextPage, 2> pages_{};
  Heap heap_;
};

// The console in use. Set once by the program entry, and by each test.
Console& Current();
void SetCurrent(Console* console);

}  // namespace platform
