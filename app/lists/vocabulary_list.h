// The lesson as a paged list on the screen: one line per entry with its number,
// its box in the chosen direction and its two meanings, optionally limited to
// one box.
#pragma once

#include <cstdint>

#include "framework/lists/list_gen.h"

class VocabularyList : public ListGen {
 public:
  std::int16_t EntryNo = 1;    // the current entry of the lesson's table
  std::int16_t BoxFilter = 0;  // the box to list; 0 lists every box
  std::int16_t Direction = 1;  // 1: language 1 first, boxes Box1; 2: language 2 first, boxes Box2

  // "   7   3      house - Haus": number, box, first and second meaning.
  void PrintRecord() override;
  bool Matches() override;
  // Moves to the next entry; ListStatus -5 after the last one.
  void NextRecord() override;
  // Refuses to run (ListStatus -5) when EntryNo is no entry of the lesson,
  // so that an empty lesson lists nothing.
  void Prepare() override;
};

// Asks for the box and lists the lesson on the screen in direction 1 or 2, or
// says that the box holds nothing. Precondition: "edit_n2" is declared.
void ShowVocabularyList(std::int16_t direction);
