/*
 * Supplies the steps of a ListGen run over the lesson: a start check, a filter, a line printer and
 * the move to the next entry. They share EntryNo, which counts the lesson's entries from 1, and
 * report through ListStatus that nothing is left. ShowVocabularyList sets the entry, box and
 * direction before Run.
 */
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
  ConsoleWriteText(first);
  ConsoleWrite(" ");
  SetColor(kTextColor);
  ConsoleWrite("-");
  SetColor(kTextHiColor);
  // A line of 80 or more characters wraps onto the next row, and its line end
  // then starts yet another.
  ConsoleWrite(" ");
  ConsoleWriteText(second);
  ConsoleWriteLn();
  ++LinesOnPage;
}

// Only the box of the list's direction counts: an entry with Box1 2 and Box2 5 passes the filter 5
// in direction 2 but not in direction 1.
bool VocabularyList::Matches() {
  if (BoxFilter == 0) return true;
  const VocEntry& entry = gLesson.VocTable[static_cast<std::size_t>(EntryNo)];
  return (Direction == 1 ? entry.Box1 : entry.Box2) == BoxFilter;
}

// The entry numbered VocCount is still listed: with 3 entries the status changes when EntryNo
// becomes 4.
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
