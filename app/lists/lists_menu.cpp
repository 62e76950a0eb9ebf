/*
 * Draws the menu, waits for one key and runs the chosen list or export, then starts over, so the
 * user comes back to a freshly drawn menu. Directions 1 and 2 stand for the lesson's two languages
 * throughout.
 */
#include "app/lists/lists_menu.h"

#include "app/lesson.h"
#include "app/lists/html_export.h"
#include "app/lists/vocabulary_list.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "platform/cp437.h"

namespace {

void ShowListsMask() {
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Vokabeltrainer Listen:");
  m.AddLine("");
  m.AddLine(" <1> " + PlainMaskText(Trimmed(gLesson.LanguageName1)) + " anschauen ");
  m.AddLine("");
  m.AddLine(" <2> " + PlainMaskText(Trimmed(gLesson.LanguageName2)) + " anschauen ");
  m.AddLine("");
  m.AddLine(" <3> " + PlainMaskText(Trimmed(gLesson.LanguageName1)) + " als HTML ausgeben ");
  m.AddLine("");
  m.AddLine(" <4> " + PlainMaskText(Trimmed(gLesson.LanguageName2)) + " als HTML ausgeben ");
  m.AddLine("");
  m.AddLine(" <0> Zurück "_cp);
  m.AddLine("");
  m.Show();
}

}  // namespace

void ListsMenu() {
  for (;;) {
    ShowListsMask();
    // The result is the key's position in the string, counted from 1: "3" gives 3, "0" gives 5.
    // ESC gives -1, so it ends in default as well.
    switch (ChoiceKey("12340")) {
      case 1: ShowVocabularyList(1); break;
      case 2: ShowVocabularyList(2); break;
      case 3: ExportHtmlList(1); break;
      case 4: ExportHtmlList(2); break;
      default: return;  // "0" or ESC
    }
  }
}
