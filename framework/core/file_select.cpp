#include "framework/core/file_select.h"

#include <algorithm>
#include <vector>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

constexpr int kEntryWidth = 40;
constexpr int kNameColumns = 12;
// Each entry is booked as a length byte and its 40 characters.
constexpr int kEntryBytes = 1 + kEntryWidth;
constexpr int kFullList = 1000;
constexpr int kShortList = 500;
constexpr int kVisibleRows = 10;
constexpr int kFirstListRow = 7;
constexpr int kListColumn = 19;
constexpr int kCurrentColor = 13;  // "Fenster Text Inv"
constexpr int kEntryColor = 7;     // "Fenster Grund"
constexpr std::int64_t kLargestShownSize = 99999999;

struct ListedFile {
  std::string text;  // what the list shows
  std::string name;  // the whole name on disk, handed back on ENTER
};

// Books the list block for the time of the call and gives it back on every way
// out, a script that runs dry in a test included.
class ListBooking {
 public:
  explicit ListBooking(std::int64_t bytes) : bytes_(bytes) { platform::Current().Memory().Take(bytes_); }
  ~ListBooking() { platform::Current().Memory().Give(bytes_); }
  ListBooking(const ListBooking&) = delete;
  ListBooking& operator=(const ListBooking&) = delete;

 private:
  std::int64_t bytes_;
};

void DrawFrame(std::string_view mask) {
  const std::string line = Replicate(kEntryWidth, "─"_cp[0]);
  WriteAt(4, 18, "┌"_cp + line + "┐"_cp);
  WriteAt(5, 18, "│"_cp + PadRight(mask, kEntryWidth) + "│"_cp);
  WriteAt(6, 18, "├"_cp + line + "┤"_cp);
  for (int row = kFirstListRow; row < kFirstListRow + kVisibleRows; ++row)
    WriteAt(row, 18, "│"_cp + Spaces(kEntryWidth) + "│"_cp);
  WriteAt(17, 18, "└"_cp + line + "┘"_cp);
}

// current is 1-based; the list starts five entries above it where it can.
void DrawList(const std::vector<ListedFile>& files, int current) {
  const int count = static_cast<int>(files.size());
  const int first = std::max(1, current - 5);
  for (int i = 0; i < kVisibleRows; ++i) {
    const int number = first + i;
    GotoRowCol(kFirstListRow + i, kListColumn);
    if (number > count) {
      SetColor(kEntryColor);
      ConsoleWrite(Spaces(kEntryWidth));
    } else {
      SetColor(number == current ? kCurrentColor : kEntryColor);
      ConsoleWrite(files[static_cast<std::size_t>(number - 1)].text);
    }
  }
}

int MovedCurrent(int scanCode, int current, int count) {
  switch (scanCode) {
    case key::Up: return current - 1;
    case key::Down: return current + 1;
    case key::Home: return 1;
    case key::End: return count;
    case key::PgUp: return current - kVisibleRows;
    case key::PgDn: return current + kVisibleRows;
    default: return current;
  }
}

// A name longer than its columns shows its start, a "~" and its end, so that
// names alike at the start stay apart by what usually differs (a number
// before the extension) and keep their extension. The end gets the extension
// and half of the columns left; an extension of more than four characters
// after its dot counts as part of the name.
std::string ShownName(const std::string& name) {
  if (static_cast<int>(name.size()) <= kNameColumns) return name;
  constexpr int kRoom = kNameColumns - 1;  // beside the "~"
  constexpr std::size_t kLongestExtension = 5;  // the dot and four characters
  std::size_t dot = name.find_last_of('.');
  std::size_t extension = dot == std::string::npos || dot == 0 || name.size() - dot > kLongestExtension
                              ? 0
                              : name.size() - dot;
  const int rest = kRoom - static_cast<int>(extension);
  const std::size_t end = extension + static_cast<std::size_t>(rest / 2);
  const std::size_t start = static_cast<std::size_t>(kRoom) - end;
  return name.substr(0, start) + "~" + name.substr(name.size() - end);
}

}  // namespace

std::string FileSelectEntryText(const platform::DirEntry& file) {
  const std::int64_t shownSize = file.size > kLargestShownSize ? 0 : file.size;
  return PadRight(ShownName(file.name), kNameColumns) + "  " + TwoDigits(file.day) + "." + TwoDigits(file.month) + "." +
         std::to_string(file.year) + " " + TwoDigits(file.hour) + ":" + TwoDigits(file.minute) + "  " +
         NumberField(static_cast<std::int32_t>(shownSize), 8, 0);
}

void Fileselectbox(std::string_view mask, std::string& fileName, std::string_view title, std::int16_t& code) {
  fileName.clear();
  int capacity = kFullList;
  const std::int64_t largest = platform::Current().Memory().LargestBlock();
  if (largest < kFullList * kEntryBytes) capacity = kShortList;
  if (largest < kShortList * kEntryBytes) {
    ClearScreen();
    MessageBox(0, 0, 0, "Fileselectbox:\\Nicht genug freier Speicher!\\");
    code = -1;
    return;
  }
  ListBooking booking(static_cast<std::int64_t>(capacity) * kEntryBytes);

  DrawWindow(16, 3, 44, 14, 3, title);
  DrawFrame(mask);

  std::vector<ListedFile> files;
  for (const platform::DirEntry& found : platform::FindFiles(mask, true)) {
    if (static_cast<int>(files.size()) == capacity) break;
    files.push_back({FileSelectEntryText(found), found.name});
  }
  if (files.empty()) {
    ClearScreen();
    MessageBox(0, 0, 0, std::string(title) + "\\Keine Datei gefunden!\\Bitte Taste drücken.\\"_cp);
    WaitKey();
    code = -1;
    return;
  }
  // Names longer than the name column can show the same text; their full names
  // keep the order fixed.
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
    return a.text != b.text ? a.text < b.text : a.name < b.name;
  });

  const int count = static_cast<int>(files.size());
  int current = 1;
  for (;;) {
    DrawList(files, current);
    const std::string k = ReadKey();
    if (k == "\x1b") {
      code = 27;
      return;
    }
    if (k == "\r") {
      code = 0;
      fileName = files[static_cast<std::size_t>(current - 1)].name;
      return;
    }
    if (k.size() == 2 && k[0] == '\0')
      current = std::clamp(MovedCurrent(static_cast<unsigned char>(k[1]), current, count), 1, count);
  }
}
