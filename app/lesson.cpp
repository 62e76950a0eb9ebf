/*
 * Keeps the word pairs of the one lesson in a fixed table and books each entry's size with the
 * platform's heap account. Entries fill slots 1 to VocCount without gaps, and whatever adds,
 * changes or removes one must adjust the booking along with the text. Entries are stored as one
 * joined text, which is split again for display. The question lists hold entry numbers, not
 * entries, so they fit the table only as it was when they were built.
 */
#include "app/lesson.h"

#include <utility>

#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/errors.h"

LessonState gLesson;

namespace {

platform::Heap& Memory() { return platform::Current().Memory(); }

// An entry number outside the lesson is a programming error: range check
// (run-time error 201), never a write beside the table.
VocEntry& EntryAt(int number) {
  if (number < 1 || number > gLesson.VocCount) platform::RaiseRunTimeError(201);
  return gLesson.VocTable[number];
}

// All three flags start as true, so an emptied lesson does not ask to be saved. Element 0 of each
// option array is unused; elements 1 and 2 belong to the languages.
void SetDefaults() {
  gLesson.LanguageName1 = PadRight("Englische Bedeutung", kLanguageNameWidth);
  gLesson.LanguageName2 = PadRight("Deutsche Bedeutung", kLanguageNameWidth);
  gLesson.CheckCase = {false, true, true};
  gLesson.CheckAllMeanings = {false, true, true};
  gLesson.FullyBack = {false, true, true};
  gLesson.LessonName = "NONAME";
  gLesson.VocabularySaved = true;
  gLesson.LearnStateSaved = true;
  gLesson.OptionsSaved = true;
  gLesson.extras = {};
}

}  // namespace

// The text "dog\Hund" has 8 characters, so its block counts 13 bytes.
int EntryBlockSize(std::string_view meanings) { return 5 + static_cast<int>(meanings.size()); }

int AskedLanguage(int direction) { return direction == 1 ? 2 : 1; }
int ShownLanguage(int direction) { return direction == 1 ? 1 : 2; }

bool LessonNeedsSaving() {
  return !gLesson.VocabularySaved || !gLesson.LearnStateSaved || !gLesson.OptionsSaved;
}

void ClearLessonStore() {
  for (int i = gLesson.VocCount; i >= 1; --i) {
    // The size comes from the text, so it must be given back before the slot is reset.
    Memory().Give(EntryBlockSize(gLesson.VocTable[i].Meanings));
    gLesson.VocTable[i] = VocEntry{};
  }
  gLesson.VocCount = 0;
  SetDefaults();
}

void AllocQuestionLists(std::int16_t& status) {
  // Failure is set first, so both early returns below report it.
  status = -1;
  if (!gLesson.QuestionLists) {
    if (Memory().LargestBlock() < kQuestionListsBytes) return;
    Memory().Take(kQuestionListsBytes);
    gLesson.QuestionLists = std::make_unique<QuestionListBlock>();
  }
  // Checked on each call, also when the lists were taken earlier: a repeated call can still answer
  // -1 if memory has become short.
  if (Memory().FreeMemory() < kMemoryAfterQuestionLists) return;
  status = 0;
}

std::int16_t CountInBox(std::int16_t direction, std::int16_t box) {
  if (box == 0) return gLesson.VocCount;
  std::int16_t count = 0;
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const VocEntry& e = gLesson.VocTable[i];
    // Any direction other than 1 counts by Box2.
    if ((direction == 1 ? e.Box1 : e.Box2) == box) ++count;
  }
  return count;
}

void BuildQuestionLists(std::int16_t box) {
  if (!gLesson.QuestionLists) platform::RaiseRunTimeError(204);  // invalid pointer
  QuestionListBlock& q = *gLesson.QuestionLists;
  q.Count1 = 0;
  // The count is raised before it is used as index, so the first hit lands in List1[1]. If entries
  // 3 and 7 are in the box, List1[1] is 3, List1[2] is 7 and Count1 is 2. A list cannot overflow,
  // because it has as many usable places as the table.
  for (int i = 1; i <= gLesson.VocCount; ++i)
    if (box == 0 || gLesson.VocTable[i].Box1 == box) q.List1[++q.Count1] = static_cast<std::int16_t>(i);
  q.Count2 = 0;
  for (int i = 1; i <= gLesson.VocCount; ++i)
    if (box == 0 || gLesson.VocTable[i].Box2 == box) q.List2[++q.Count2] = static_cast<std::int16_t>(i);
}

void SplitMeanings(std::string_view text, std::string& part1, std::string& part2) {
  // Only the first backslash separates: "a\b\c" gives "a" and "b\c".
  std::size_t at = text.find('\\');
  if (at == std::string_view::npos) {
    part1.clear();
    part2.clear();
    return;
  }
  part1 = Trimmed(text.substr(0, at));
  part2 = Trimmed(text.substr(at + 1));
}

std::string JoinMeanings(std::string_view meaning1, std::string_view meaning2) {
  std::string joined(meaning1);
  joined += '\\';
  joined += meaning2;
  // Two meanings of 32 characters and the backslash make exactly 65 and fit; anything longer loses
  // characters at the end of meaning 2.
  return LeftPart(joined, kMaxMeaningsLength);
}

// Without a dot, find gives npos and substr takes the whole name.
std::string BaseFileName(std::string_view path) { return Trimmed(path.substr(0, path.find('.'))); }

void StoreEntry(VocEntry entry) {
  if (gLesson.VocCount >= kMaxVocabulary) platform::RaiseRunTimeError(201);
  // Cut before booking, so that the booked size is that of the text really stored and a later Give
  // returns the same amount.
  entry.Meanings = LeftPart(entry.Meanings, kMaxMeaningsLength);
  Memory().Take(EntryBlockSize(entry.Meanings));
  gLesson.VocTable[++gLesson.VocCount] = std::move(entry);
}

void AddEntry(std::string_view meaning1, std::string_view meaning2) {
  // The pair id stays 0 here; GivePairIds assigns one when the history next needs it.
  StoreEntry(VocEntry{2, 2, JoinMeanings(meaning1, meaning2)});
  gLesson.VocabularySaved = false;
}

void SetMeanings(int number, std::string meanings) {
  meanings = LeftPart(meanings, kMaxMeaningsLength);
  VocEntry& e = EntryAt(number);
  // Texts of equal length need the same block, so the booking stays. Otherwise the old block is
  // given back first, which lets the new one use its bytes: from "dog\Hund" to "cat\Katze" 13 are
  // given and 14 taken.
  if (meanings.size() != e.Meanings.size()) {
    Memory().Give(EntryBlockSize(e.Meanings));
    Memory().Take(EntryBlockSize(meanings));
  }
  e.Meanings = std::move(meanings);
}

void ChangeEntry(int number, std::string_view meaning1, std::string_view meaning2) {
  // The range check in SetMeanings runs before anything is changed. The pair id is kept, so the
  // changed pair goes on under its old identity in the history.
  SetMeanings(number, JoinMeanings(meaning1, meaning2));
  VocEntry& e = EntryAt(number);
  e.Box1 = 2;
  e.Box2 = 2;
  gLesson.VocabularySaved = false;
}

void DeleteEntry(int number) {
  // EntryAt checks the number before anything moves, and the block is given back while the text is
  // still there to measure.
  Memory().Give(EntryBlockSize(EntryAt(number).Meanings));
  // Each later entry moves down by one number, so question lists built earlier no longer match
  // until BuildQuestionLists runs again.
  for (int k = number; k < gLesson.VocCount; ++k) gLesson.VocTable[k] = std::move(gLesson.VocTable[k + 1]);
  // The last slot is now a duplicate place, or the deleted entry itself when it was the last; it
  // is reset while VocCount still points to it.
  gLesson.VocTable[gLesson.VocCount] = VocEntry{};
  --gLesson.VocCount;
  gLesson.VocabularySaved = false;
}
