/*
 * Counts the entries per box in both directions for a text page, and puts them back into box 2 on
 * request. Both walk the table from entry 1 to VocCount. The page only reads, while the reset
 * writes the boxes and leaves the learning history as it is.
 */
#include "app/learning/learning_status.h"

#include <array>
#include <string>

#include "app/lesson.h"
#include "app/lesson_texts.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

constexpr int kBoxes = 5;
constexpr int kTitleColor = 23, kPageColor = 22, kHeadColor = 24, kTextColor = 26;

// Indexed by box 1..5; element 0 is never used.
using BoxCounts = std::array<int, kBoxes + 1>;

// Box values outside 1..5 can come from a file made elsewhere; they are not
// counted, as the page shows boxes 1..5 only.
void CountBox(BoxCounts& counts, int box) {
  // The check also guards the array: a box of 6 would index past its end.
  if (box >= 1 && box <= kBoxes) ++counts[static_cast<std::size_t>(box)];
}

}  // namespace

void ShowLearningStatus() {
  if (gLesson.VocCount == 0) {
    ShowMessageAndWait("Lernstand ermitteln:\\Es sind keine Vokabeln\\im Speicher.\\");
    return;
  }
  ShowMessageNow("Lernstand ermitteln:\\Bitte warten!\\");

  // The braces set the counts to zero before CountBox adds to them.
  BoxCounts count1{}, count2{};
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    CountBox(count1, e.Box1);
    CountBox(count2, e.Box2);
  }

  TitleScreen(kTitleColor, kPageColor, "Vokabeltrainer 2.20 se Lernstand:");
  ConsoleWriteLn();
  SetColor(kHeadColor);
  ConsoleWriteLn(LineWithName("DATEI: ", gLesson.LessonName,
                              "       VOKABELN: " + RightAligned(gLesson.VocCount, 4), platform::kColumns));
  ConsoleWriteLn();
  SetColor(kTextColor);
  // Language 2 heads the first column because count1 belongs to direction 1, which asks for
  // language 2.
  ConsoleWriteLn("Lernstand       " + gLesson.LanguageName2 + "  " + gLesson.LanguageName1);
  ConsoleWriteLn();
  for (int box = 1; box <= kBoxes; ++box) {
    const std::size_t i = static_cast<std::size_t>(box);
    ConsoleWriteLn(BoxCountLine(BoxLabel(box), count1[i], count2[i]));
    ConsoleWriteLn();
  }
  SetColor(kHeadColor);
  ConsoleWriteLn("Bitte Taste drücken!"_cp);
  WaitKey();
}

void ResetLearningStatus() {
  ShowMessage(
      "Lernstand löschen:\\Sollen alle Vokabeln der\\aktuellen Datei in den\\"
      "2. Kasten (Anfangsposition)\\übertragen werden (J/N)?\\"_cp);
  // Places 1 and 2 are "no" and ESC gives -1, so anything below 3 leaves the boxes alone.
  if (ChoiceKey("nNjJ") < 3) return;
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    e.Box1 = 2;
    e.Box2 = 2;
  }
  // Marks the moved boxes as not yet saved.
  gLesson.LearnStateSaved = false;
}
