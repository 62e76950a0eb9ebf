// The scripted console of the tests: a queue of keys in DOS form, the visible
// page readable as text rows and attributes, and a clock, a heap budget, a disk
// figure and a display kind that the test sets. Reading a key that the script
// does not hold throws, so a wrong test fails at once instead of hanging.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"

namespace platform {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the program waits for a key the script does not hold") {}
};

class HeadlessConsole : public Console {
 public:
  // --- the script -----------------------------------------------------------
  // Ordinary keys: each byte of text (CP437) is one key.
  void Type(std::string_view cp437);
  // UTF-8 text typed as the terminal would deliver it.
  void TypeUtf8(std::string_view utf8);
  void Key(int code);          // one ordinary key: 13 ENTER, 27 ESC, 8 BACKSPACE ...
  void Extended(int scanCode); // 0 followed by the scan code: 72 up, 80 down, ...
  // The clock moves on by ms when the program reaches this point of the
  // script, before it reads the next key.
  void Advance(std::int64_t ms);
  std::size_t KeysLeft() const;

  // --- what the program showed ------------------------------------------------
  // Row r of page 0 as CP437 text (80 characters) or as UTF-8 for readable asserts.
  std::string Row(int r) const;
  std::string RowUtf8(int r) const;
  // The whole page as 25 UTF-8 lines joined by '\n' (for failure messages).
  std::string ScreenUtf8() const;
  std::uint8_t CharAt(int r, int c) const;
  std::uint8_t AttrAt(int r, int c) const;
  // Everything written to standard output, in order.
  const std::string& Output() const { return output_; }
  void ClearOutput() { output_.clear(); }
  int Beeps() const { return beeps_; }
  int CursorStart() const { return cursorStart_; }
  int CursorEnd() const { return cursorEnd_; }
  int Presents() const { return presents_; }
  // The page as it was at the last Present (what a user saw).
  const TextPage& Presented() const { return presented_; }
  // What the user saw when the program read its n-th key character (from 0;
  // an extended key is read as two), as 25 UTF-8 lines joined by '\n'.
  std::string ScreenAtRead(std::size_t n) const;
  std::size_t Reads() const { return screensAtReads_.size(); }
  bool PictureShown() const { return pictureShown_; }
  const std::vector<std::uint8_t>& PicturePixels() const { return picturePixels_; }
  const std::vector<std::uint8_t>& PicturePalette() const { return picturePalette_; }

  // --- what the test sets -----------------------------------------------------
  int videoMode = 3;
  bool biosVectorsShared = false;
  bool canShowPicture = false;
  // Called with the page at every Present.
  std::function<void(const TextPage&)> onPresent;
  // The clock: by default 22.12.2026, 123.45 seconds after local midnight.
  WallTime now = LocalTime({2026, 12, 22}, 12345);
  // Sets the local date, keeping the time of day, or the time of day (what
  // TimeOfDaySeed reads), keeping the date.
  void SetDate(Date date) { now = LocalTime(date, TimeOfDaySeed()); }
  void SetTimeOfDay(std::uint32_t hundredths) { now = LocalTime(Today(), hundredths); }
  std::string programPath = "/nonexistent/vokabeltrainer";
  std::int64_t freeDiskBytes = 1000000000;

  // --- Console ----------------------------------------------------------------
  void Present() override;
  int ReadChar() override;
  bool CharWaiting() override;
  void Beep() override { ++beeps_; }
  void SetCursorShape(int start, int end) override;
  void WriteOutput(std::string_view bytes) override { output_.append(bytes); }
  int VideoMode() override { return videoMode; }
  bool BiosVectorsShared() override { return biosVectorsShared; }
  bool CanShowPicture() override { return canShowPicture; }
  void BeginPicture(const std::uint8_t* pixels, const std::uint8_t* palette) override;
  void EndPicture() override { pictureShown_ = false; }
  WallTime Now() override { return now; }
  std::string ProgramPath() override { return programPath; }
  std::int64_t FreeDiskBytes() override { return freeDiskBytes; }

 private:
  // One key, or (key < 0) a step of the clock by advanceMs.
  struct Step {
    int key = -1;
    std::int64_t advanceMs = 0;
  };
  // Makes the clock steps at the head of the script.
  void TakeClockSteps();

  std::deque<Step> keys_;
  std::string output_;
  TextPage presented_{};
  std::vector<TextPage> screensAtReads_;
  int beeps_ = 0;
  int presents_ = 0;
  int cursorStart_ = 6;
  int cursorEnd_ = 7;
  bool pictureShown_ = false;
  std::vector<std::uint8_t> picturePixels_;
  std::vector<std::uint8_t> picturePalette_;
};

}  // namespace platform
