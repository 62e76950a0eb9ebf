// The lesson in memory: up to 5000 word pairs with their learning boxes, the
// two language names, the six answer options, the lesson name, the three saved
// flags, and the question lists of the learning run. One instance, gLesson,
// lives for the whole run; every application function reads and changes it.
//
// Everything the user sees numbered is indexed by that number: entries 1 to
// VocCount, languages 1 and 2, list positions 1 to Count1. Element 0 of these
// arrays is never used.
//
// The lesson needs no screen, so the converter uses it as it is; what the
// screens add (the dialog variables) is in app/lesson_dialog.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

constexpr int kMaxVocabulary = 5000;  // MaxVocabulary
// Longest meaning the entry form takes, in characters.
constexpr int kMeaningWidth = 32;
constexpr int kLanguageNameWidth = 30;
// Longest Meanings text: two meanings and the backslash.
constexpr int kMaxMeaningsLength = 2 * kMeaningWidth + 1;
// Size booked for the question lists: two counts and two lists of 5000 numbers.
constexpr int kQuestionListsBytes = 2 + 2 + 2 * kMaxVocabulary * 2;
// Free memory that must remain after the question lists are taken.
constexpr int kMemoryAfterQuestionLists = 14000;

// One word pair. Its heap block is 5 + length(Meanings) bytes (two 16-bit box
// numbers, the length byte, the characters), booked with the heap account.
// Change Meanings only through SetMeanings, so the booking stays exact.
struct VocEntry {
  std::int16_t Box1 = 2;  // box when the language-1 meaning is shown
  std::int16_t Box2 = 2;  // box when the language-2 meaning is shown
  std::string Meanings;   // meaning 1, a backslash, meaning 2
  // The pair's identity in the learning history; 0 until it is given one. It
  // stays with the entry when it is sorted, changed or swapped, and goes with
  // it when it is deleted. The vocabulary file has no room for it.
  std::int64_t pairId = 0;
};

// Heap size of an entry block with this text.
int EntryBlockSize(std::string_view meanings);

struct QuestionListBlock {
  std::int16_t Count1 = 0;
  std::int16_t Count2 = 0;
  std::array<std::int16_t, kMaxVocabulary + 1> List1{};  // entry numbers, direction 1
  std::array<std::int16_t, kMaxVocabulary + 1> List2{};  // entry numbers, direction 2
};

// An option of each language: [1] language 1, [2] language 2.
using PerLanguage = std::array<bool, 3>;

// The lesson information ("Impressum"). On the screens it lives in the dialog
// variables of the same names (app/lesson_dialog.h), each at its width.
struct LessonInfo {
  std::string autor;         // 25 characters
  std::string erstellt_am;   // 8 characters, dd.mm.yy or blanks
  std::string kurztext;      // 25 characters
  std::string cr;            // 25 characters
  std::array<std::string, 4> text;  // elements 1 to 3, 40 characters each; the fourth is not kept
};

// Options of the lesson that the .VO2 file has no byte for; they travel in
// the history file beside it. Index 0 is language 1, index 1 language 2.
struct LessonExtras {
  // An answer line one slip away from an alternative of at least five
  // characters counts as right (the asked language's option).
  bool forgiveTypos[2] = {false, false};
  // A wrong answer shows where it differs from the nearest alternative, and
  // the solution screen takes "+" for "I was right" (the asked language's
  // option).
  bool showDifferences[2] = {false, false};
  bool operator==(const LessonExtras&) const = default;
};

struct LessonState {
  std::int16_t VocCount = 0;
  std::array<VocEntry, kMaxVocabulary + 1> VocTable;  // slots 1..VocCount are valid
  std::string LanguageName1;  // 30 characters, blank-padded
  std::string LanguageName2;
  PerLanguage CheckCase{};
  PerLanguage CheckAllMeanings{};
  PerLanguage FullyBack{};
  LessonExtras extras;
  std::string LessonName;
  bool VocabularySaved = true;
  bool LearnStateSaved = true;
  bool OptionsSaved = true;
  std::unique_ptr<QuestionListBlock> QuestionLists;  // taken once at start
};
extern LessonState gLesson;

// The language asked for and the language shown in a direction of asking
// (1: language 1 shown, language 2 asked; any other value the other way round).
int AskedLanguage(int direction);
int ShownLanguage(int direction);

// True when one of the saved flags is false.
bool LessonNeedsSaving();

// Releases every entry and sets names, options, LessonName and flags to their
// defaults. The question lists stay, and so does the lesson information, which
// the dialog variables hold (ResetLesson in app/lesson_dialog.h clears both).
void ClearLessonStore();

// Takes the question lists. status 0; -1 when the largest free block is smaller
// than the lists (nothing taken) or when less than 14000 bytes stay free (the
// lists stay taken). A second call keeps the lists already taken.
void AllocQuestionLists(std::int16_t& status);

// Box 0: VocCount. Otherwise the entries whose Box1 (direction 1) or Box2 (any
// other direction) equals box.
std::int16_t CountInBox(std::int16_t direction, std::int16_t box);

// Fills List1 and List2 with the numbers of the entries in the box (all entries
// for box 0), in ascending order. Precondition: the question lists are taken
// (run-time error 204 otherwise).
void BuildQuestionLists(std::int16_t box);

// Splits at the first backslash into the two trimmed meanings; both are empty
// when the text holds no backslash.
void SplitMeanings(std::string_view text, std::string& part1, std::string& part2);

// Meaning 1, a backslash and meaning 2, cut to the longest Meanings text.
std::string JoinMeanings(std::string_view meaning1, std::string_view meaning2);

// The characters before the first ".", trimmed.
std::string BaseFileName(std::string_view path);

// --- entries, each booked at its block size --------------------------------
// The callers have checked the 5000 limit and the largest free block first;
// taking more than is free is a heap overflow (run-time error 203), a 5001st
// entry or a number outside 1..VocCount a range check error (201).

// Appends the entry as it is (the loader's way in). Does not touch the flags.
void StoreEntry(VocEntry entry);
// Appends a typed word pair in box 2 of both directions.
void AddEntry(std::string_view meaning1, std::string_view meaning2);
// Gives the entry a new text, rebooking its block when the size changes.
// Boxes and flags stay.
void SetMeanings(int number, std::string meanings);
// Replaces the word pair of entry number; it starts again in box 2.
void ChangeEntry(int number, std::string_view meaning1, std::string_view meaning2);
// Releases the entry and closes the gap.
void DeleteEntry(int number);
