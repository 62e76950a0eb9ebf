#include "app/lists/vocabulary_list.h"

#include "app/lesson.h"
#include "app/lists/list_box.h"
#include "framework/core/display.h"
#include "framework/core/text.h"

namespace {

// Colour-scheme rows of the record line.
constexpr int kTextColor = 26, kTextHiColor = 27, kWordColor = 45;
constexpr std::int16_t kNoMoreEntries = -5;

}  // namespace

void VocabularyList::PrintRecord() {
  const VocEntry& entry = gLesson.VocTable[static_cast<std::size_t>(EntryNo)];
  SetColor(kTextColor);
  ConsoleWrite(RightAligned(EntryNo, 4) + Spaces(2));
  SetColor(kTextHiColor);
  ConsoleWrite(RightAligned(Direction == 1 ? entry.Box1 : entry.Box2, 2) + Spaces(6));
  std::string meaning1, meaning2;
  SplitMeanings(entry.Meanings, meaning1, meaning2);
  const std::string& first = Direction == 1 ? meaning1 : meaning2;
  const std::string& second = Direction == 1 ? meaning2 : meaning1;
  SetColor(kWordColor);
  ConsoleWrite(first + " ");
  SetColor(kTextColor);
  ConsoleWrite("-");
  SetColor(kTextHiColor);
  // Two meanings of full length make the line longer than the row. Written
  // whole, it would wrap, and its line end would start yet another row and
  // push the page's top off the screen. So the line is cut at the screen's
  // edge, and a line that fills the row ends without a line end: filling the
  // last column already moves on to the next row.
  const int room = 80 - (14 + static_cast<int>(first.size()) + 2);
  const std::string rest = " " + second;
  if (static_cast<int>(rest.size()) < room)
    ConsoleWriteLn(rest);
  else
    ConsoleWrite(LeftPart(rest, room));
  ++LinesOnPage;
}

bool VocabularyList::Matches() {
  if (BoxFilter == 0) return true;
  const VocEntry& entry = gLesson.VocTable[static_cast<std::size_t>(EntryNo)];
  return (Direction == 1 ? entry.Box1 : entry.Box2) == BoxFilter;
}

void VocabularyList::NextRecord() {
  ++EntryNo;
  if (EntryNo > gLesson.VocCount) ListStatus = kNoMoreEntries;
}

void VocabularyList::Prepare() {
  if (EntryNo < 1 || EntryNo > gLesson.VocCount) ListStatus = kNoMoreEntries;
}

void ShowVocabularyList(std::int16_t direction) {
  std::int16_t box = 0;
  if (!ChooseListBox("Vokabelliste Bildschirm:", direction, box)) return;
  VocabularyList list;
  list.EntryNo = 1;
  list.BoxFilter = box;
  list.Direction = direction;
  list.Init(0, 0, "Vokabeltrainer Vokabelliste:", "Nr    Kasten  Wort");
  list.Run();
}
