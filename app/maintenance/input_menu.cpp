/*
 * Shows the input menu again after each action until the user leaves it. The key's position in
 * "123450" selects the action, so "0" comes out as 6 and shares the default branch with ESC.
 */
#include "app/maintenance/input_menu.h"

#include "app/maintenance/lesson_settings.h"
#include "app/maintenance/sorting.h"
#include "app/maintenance/vocabulary_entry.h"
#include "framework/core/keyboard.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"

void VocabularyInputMenu() {
  for (;;) {
    ShowMessage(
        "Vokabeltrainer Lernstoffeingabe:\\<1> Neue Vokabeln anfügen\\<2> Eine Vokabel verändern\\"
        "<3> Eine Vokabel löschen\\<4> Vokabeln sortieren\\<5> Impressum eingeben\\<0> Zurück\\"_cp);
    switch (ChoiceKey("123450")) {
      case 1: EnterVocabulary(); break;
      case 2: EditVocabulary(); break;
      case 3: DeleteVocabulary(); break;
      case 4: SortMenu(); break;
      case 5: EditImpressum(); break;
      default: return;  // "0" or ESC
    }
  }
}
