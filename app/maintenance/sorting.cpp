#include "app/maintenance/sorting.h"

#include <string>
#include <utility>

#include "app/lesson.h"
#include "app/maintenance/sort_key.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"

namespace {

std::string KeyAt(int slot) { return SortKey(gLesson.VocTable[slot].Meanings); }

// Quicksort of slots lo to hi. Keys are derived afresh for every comparison
// (the pivot's once per pass), so sorting takes no memory beyond its stack.
void SortRange(int lo, int hi) {
  while (lo < hi) {
    const std::string pivot = KeyAt((lo + hi) / 2);
    int i = lo;
    int j = hi;
    do {
      while (KeyAt(i) < pivot) ++i;
      while (pivot < KeyAt(j)) --j;
      if (i <= j) {
        std::swap(gLesson.VocTable[i], gLesson.VocTable[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    // lo..j and i..hi are disjoint, so the order in which they are sorted does
    // not change the result. Recursing into the smaller one and going on with
    // the larger keeps the depth logarithmic.
    if (j - lo < hi - i) {
      SortRange(lo, j);
      lo = i;
    } else {
      SortRange(i, hi);
      hi = j;
    }
  }
}

}  // namespace

void SortEntries() {
  if (gLesson.VocCount < 2) return;
  SortRange(1, gLesson.VocCount);
}

void SwapMeanings(MeaningSplit split) {
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const std::string& text = gLesson.VocTable[i].Meanings;
    const std::size_t at = split == MeaningSplit::AtFirstBackslash ? text.find('\\') : text.rfind('\\');
    if (at == std::string::npos) continue;
    const std::string first = Trimmed(std::string_view(text).substr(0, at));
    const std::string second = Trimmed(std::string_view(text).substr(at + 1));
    SetMeanings(i, second + '\\' + first);
  }
}

void SortMenu() {
  ShowMessage("Vokabeln sortieren:\\<1> Nach "_cp + Trimmed(gLesson.LanguageName1) + "\\<2> Nach " +
              Trimmed(gLesson.LanguageName2) + "\\<0> Zurück\\"_cp);
  const int choice = ChoiceKey("120");
  if (choice != 1 && choice != 2) return;  // "0" or ESC

  ShowMessageNow("Vokabeln sortieren:\\Bitte warten!\\");
  if (choice == 1) {
    SortEntries();
  } else {
    SwapMeanings(MeaningSplit::AtFirstBackslash);
    SortEntries();
    SwapMeanings(MeaningSplit::AtLastBackslash);
  }
}
