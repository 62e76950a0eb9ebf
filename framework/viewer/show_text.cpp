/*
 * Loads a scrambled block into a fixed number of line slots and scrolls through it on the screen.
 * Init books the room and sets the capacity, Load fills the slots up to it, View draws pages and
 * reads keys until ESC, and Done gives the room back. Without Init the capacity is 0 and Load
 * keeps no lines.
 */
#include "framework/viewer/show_text.h"

#include <algorithm>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/viewer/show_data.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

// What one slot cost on the original heap: a colour byte and a pointer, and
// the 80-character text it points to with its length byte.
constexpr std::int64_t kSlotBytes = 5;
constexpr std::int64_t kTextBytes = ShowText::kLineWidth + 1;

constexpr int kTitleColor = 23, kPageColor = 22, kTextColor = 26;
constexpr int kHelpColor = 17, kHelpKeyColor = 18;

}  // namespace

ShowText::~ShowText() { Done(); }

void ShowText::Init(int maxLines) {
  // Returns an earlier booking first, so a repeated Init does not book twice.
  Done();
  ShowCapacity = static_cast<std::int16_t>(std::clamp(maxLines, 0, kMaxCapacity));
  // For 1500 lines this is 1500 * (5 + 81) = 129000 bytes, remembered so that Done returns the
  // same amount.
  booked_ = ShowCapacity * (kSlotBytes + kTextBytes);
  platform::Current().Memory().Take(booked_);
  ShowLines.assign(static_cast<std::size_t>(ShowCapacity), ShowLine{});
  for (ShowLine& line : ShowLines) line.LineText.reserve(kLineWidth);
  ShowCount = 0;
  ViewTitle.clear();
}

void ShowText::Load(std::string_view title, std::string_view key, std::span<const std::uint8_t> data) {
  ViewTitle = std::string(title.substr(0, kLineWidth));
  key = key.substr(0, show::kMaxKey);
  ShowCount = 0;
  if (data.size() < show::kHeaderSize || !std::equal(show::kMagic.begin(), show::kMagic.end(), data.begin()))
    return;
  int count = data[show::kMagic.size()] | (data[show::kMagic.size() + 1] << 8);
  int wanted = std::min(count, static_cast<int>(ShowCapacity));
  std::size_t pos = show::kHeaderSize;
  for (int i = 0; i < wanted; ++i) {
    // pos never passes the end of data, so this unsigned subtraction cannot wrap.
    if (data.size() - pos < 2) break;
    std::uint8_t color = data[pos];
    std::size_t length = data[pos + 1];
    pos += 2;
    if (data.size() - pos < length) break;
    // Cutting before unscrambling is possible because each character depends only on its own
    // position; pos still advances by the full stored length.
    std::string stored(reinterpret_cast<const char*>(data.data() + pos),
                       std::min<std::size_t>(length, kLineWidth));
    pos += length;
    ShowLine& line = ShowLines[static_cast<std::size_t>(i)];
    line.LineColor = color;
    line.LineText = show::Scramble(stored, key);
    ShowCount = static_cast<std::int16_t>(i + 1);
  }
}

void ShowText::DrawFrame() const {
  TitleScreen(kTitleColor, kPageColor, ViewTitle);
  SetColor(kHelpColor);
  WriteAt(24, 0, PadRight(" [ESC] Exit   [▼][▲][BILD▼][BILD▲][POS1][ENDE] Blättern"_cp, 80));
  SetColor(kHelpKeyColor);
  // The key names are painted over the help row, so these columns must match its wording.
  WriteAt(24, 2, "ESC");
  WriteAt(24, 15, "▼"_cp);
  WriteAt(24, 18, "▲"_cp);
  WriteAt(24, 21, "BILD▼"_cp);
  WriteAt(24, 28, "BILD▲"_cp);
  WriteAt(24, 35, "POS1");
  WriteAt(24, 41, "ENDE");
}

void ShowText::DrawPage(int top) const {
  // The colour starts afresh on each page: a keep-colour line in the top row gets kTextColor, not
  // the colour of a line scrolled off above it.
  int remembered = kTextColor;
  for (int row = 1; row <= kPageRows; ++row) {
    int number = top + row - 1;
    if (number > ShowCount) {
      SetColor(kTextColor);
      WriteAt(row, 0, Spaces(kLineWidth));
      continue;
    }
    const ShowLine& line = ShowLines[static_cast<std::size_t>(number - 1)];
    if (line.LineColor != show::kKeepColor) remembered = line.LineColor;
    SetColor(remembered);
    WriteAt(row, 0, PadRight(line.LineText, kLineWidth));
  }
}

void ShowText::View() {
  DrawFrame();
  int top = 1;
  int drawn = 0;  // top of the page on screen; 0 before the first page
  for (;;) {
    if (top != drawn) {
      DrawPage(top);
      drawn = top;
    }
    std::string k = ReadKey();
    if (k == "\x1b") return;
    if (k.size() == 2 && k[0] == '\0') {
      switch (static_cast<std::uint8_t>(k[1])) {
        case key::Home: top = 1; break;
        case key::Up: top -= 1; break;
        case key::PgUp: top -= kPageStep; break;
        // The last line goes to the top row, with blank rows below it.
        case key::End: top = ShowCount; break;
        case key::Down: top += 1; break;
        case key::PgDn: top += kPageStep; break;
        default: break;
      }
    }
    // With 30 lines, PgDn from 20 gives 42 and stops at 30. The outer max comes last so that an
    // empty text still gives 1.
    top = std::max(1, std::min(top, static_cast<int>(ShowCount)));
  }
}

void ShowText::Done() {
  ShowLines.clear();
  ShowLines.shrink_to_fit();
  ShowCount = 0;
  ShowCapacity = 0;
  // booked_ is zeroed afterwards, so the destructor can call Done again without returning the
  // bytes twice.
  if (booked_ > 0) platform::Current().Memory().Give(booked_);
  booked_ = 0;
}
