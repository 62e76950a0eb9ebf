#include "framework/core/file_select.h"

#include <algorithm>
#include <map>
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

std::string EntryText(const platform::DirEntry& file, std::string_view shownName) {
  const std::int64_t shownSize = file.size > kLargestShownSize ? 0 : file.size;
  return PadRight(shownName, kNameColumns) + "  " + TwoDigits(file.day) + "." + TwoDigits(file.month) + "." +
         std::to_string(file.year) + " " + TwoDigits(file.hour) + ":" + TwoDigits(file.minute) + "  " +
         NumberField(static_cast<std::int32_t>(shownSize), 8, 0);
}

// How long the start is that all names of the group share.
std::size_t CommonStart(const std::vector<std::string>& names, const std::vector<std::size_t>& group) {
  const std::string& first = names[group.front()];
  std::size_t common = first.size();
  for (std::size_t i : group) {
    const std::string& other = names[i];
    const auto parted = std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common),
                                      other.begin(), other.end());
    common = static_cast<std::size_t>(parted.first - first.begin());
  }
  return common;
}

// The indices of the names, by what they show, for each text shown more than once.
std::vector<std::vector<std::size_t>> Alike(const std::vector<std::string>& shown,
                                            const std::vector<std::size_t>& among) {
  std::map<std::string, std::vector<std::size_t>> byText;
  for (std::size_t i : among) byText[shown[i]].push_back(i);
  std::vector<std::vector<std::size_t>> groups;
  for (auto& [text, group] : byText)
    if (group.size() > 1) groups.push_back(std::move(group));
  return groups;
}

}  // namespace

std::string FileSelectEntryText(const platform::DirEntry& file) {
  return EntryText(file, ShortenedName(file.name, kNameColumns));
}

std::vector<std::string> FileSelectNames(const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < names.size(); ++i) {
    shown.push_back(ShortenedName(names[i], kNameColumns));
    all.push_back(i);
  }
  // Names alike all keep in view the first character where they part, at the
  // same place, so that their pieces line up; any still alike share more of
  // their start and go on from where they part, until nothing changes.
  std::vector<std::vector<std::size_t>> work = Alike(shown, all);
  while (!work.empty()) {
    const std::vector<std::size_t> group = std::move(work.back());
    work.pop_back();
    const std::size_t parts = CommonStart(names, group);
    for (std::size_t i : group) shown[i] = ShortenedName(names[i], kNameColumns, parts);
    for (std::vector<std::size_t>& still : Alike(shown, group))
      if (CommonStart(names, still) > parts) work.push_back(std::move(still));
  }
  return shown;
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

  std::vector<platform::DirEntry> found = platform::FindFiles(mask, true);
  if (static_cast<int>(found.size()) > capacity) found.resize(static_cast<std::size_t>(capacity));
  std::vector<std::string> names;
  for (const platform::DirEntry& file : found) names.push_back(file.name);
  const std::vector<std::string> shown = FileSelectNames(names);
  std::vector<ListedFile> files;
  for (std::size_t i = 0; i < found.size(); ++i)
    files.push_back({EntryText(found[i], shown[i]), found[i].name});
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
