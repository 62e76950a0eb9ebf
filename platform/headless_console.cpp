/*
 * Plays a prepared script to the program and records what it shows. Keys and clock steps share one
 * queue, so time moves at a fixed point between two keys. Reads and polls both present page 0
 * first, then carry out the clock steps at the head of the queue; a read also stores a copy of the
 * page.
 */
#include "platform/headless_console.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {
namespace {

std::string PageText(const TextPage& page) {
  std::string s;
  for (int r = 0; r < kRows; ++r) {
    std::string row(kColumns, ' ');
    // A cell is two bytes with the character first, so the even offsets hold the text.
    for (int c = 0; c < kColumns; ++c) row[c] = static_cast<char>(page[2 * (r * kColumns + c)]);
    s += Cp437ToUtf8(row);
    s += '\n';
  }
  return s;
}

}  // namespace

void HeadlessConsole::Type(std::string_view cp437) {
  // Going through unsigned char keeps bytes above 0x7F positive; a negative key would be taken for
  // a clock step.
  for (unsigned char c : cp437) keys_.push_back({c});
}

void HeadlessConsole::TypeUtf8(std::string_view utf8) { Type(Utf8ToCp437(utf8)); }

void HeadlessConsole::Key(int code) { keys_.push_back({code & 0xFF}); }

void HeadlessConsole::Extended(int scanCode) {
  keys_.push_back({0});
  keys_.push_back({scanCode & 0xFF});
}

void HeadlessConsole::Advance(std::int64_t ms) { keys_.push_back({-1, ms}); }

std::size_t HeadlessConsole::KeysLeft() const {
  return static_cast<std::size_t>(
      std::count_if(keys_.begin(), keys_.end(), [](const Step& s) { return s.key >= 0; }));
}

void HeadlessConsole::TakeClockSteps() {
  // Stops at the first real key, so clock steps behind it wait until that key is read.
  while (!keys_.empty() && keys_.front().key < 0) {
    now = Later(now, keys_.front().advanceMs);
    keys_.pop_front();
  }
}

std::string HeadlessConsole::Row(int r) const {
  std::string s(kColumns, ' ');
  for (int c = 0; c < kColumns; ++c) s[c] = static_cast<char>(CharAt(r, c));
  return s;
}

std::string HeadlessConsole::RowUtf8(int r) const { return Cp437ToUtf8(Row(r)); }

std::string HeadlessConsole::ScreenUtf8() const { return PageText(Page(0)); }

std::string HeadlessConsole::ScreenAtRead(std::size_t n) const {
  // An index beyond the recorded reads gives an empty string.
  return n < screensAtReads_.size() ? PageText(screensAtReads_[n]) : std::string();
}

std::uint8_t HeadlessConsole::CharAt(int r, int c) const {
  return Page(0)[2 * (r * kColumns + c)];
}

std::uint8_t HeadlessConsole::AttrAt(int r, int c) const {
  return Page(0)[2 * (r * kColumns + c) + 1];
}

void HeadlessConsole::Present() {
  presented_ = Page(0);
  ++presents_;
  if (onPresent) onPresent(presented_);
}

int HeadlessConsole::ReadChar() {
  // A real key wait always shows the screen first.
  Present();
  // Recorded before the script is checked, so a read that throws ScriptExhausted still leaves its
  // screen for ScreenAtRead.
  screensAtReads_.push_back(presented_);
  TakeClockSteps();
  if (keys_.empty()) throw ScriptExhausted();
  int c = keys_.front().key;
  keys_.pop_front();
  return c;
}

bool HeadlessConsole::CharWaiting() {
  Present();
  // Without this, a script ending in a clock step would report a waiting key that ReadChar could
  // not deliver.
  TakeClockSteps();
  return !keys_.empty();
}

void HeadlessConsole::SetCursorShape(int start, int end) {
  cursorStart_ = start;
  cursorEnd_ = end;
}

void HeadlessConsole::BeginPicture(const std::uint8_t* pixels, const std::uint8_t* palette) {
  pictureShown_ = true;
  // Both buffers are copied, 320 * 200 pixels and 256 * 3 palette bytes, so the caller may reuse
  // them.
  picturePixels_.assign(pixels, pixels + 64000);
  picturePalette_.assign(palette, palette + 768);
}

}  // namespace platform
