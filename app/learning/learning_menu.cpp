#include "app/learning/learning_menu.h"

#include "app/learning/learning_run.h"
#include "app/learning/question_order.h"
#include "app/learning/learning_status.h"
#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/windows.h"
#include "platform/console.h"
#include "platform/cp437.h"

void LearningAreaMenu() {
  for (;;) {
    ShowMessage(
        "Vokabeltrainer Lernbereich:\\<1> Lernen starten\\<2> Lernstand anzeigen\\"
        "<3> Lernstand löschen\\<0> Zurück\\"_cp);
    switch (ChoiceKey("1230")) {
      case 1: LearningMenu(); break;
      case 2: ShowLearningStatus(); break;
      case 3: ResetLearningStatus(); break;
      default: return;
    }
  }
}

void LearningMenu() {
  SeedLearningRandom(platform::Current().TimeOfDaySeed());
  ClearScreen();
  // Item 1 names the language asked for in direction 1, which is language 2.
  MessageBox(0, 0, 0,
             "Vokabeln lernen:\\<1> " + gLesson.LanguageName2 + "\\<2> " + gLesson.LanguageName1 +
                 "\\" + "<3> Gemischt abfragen\\<0> Zurück\\"_cp);
  switch (ChoiceKey("1230")) {
    case 1: LearnVocabulary(AskedDirections::kFirst); break;
    case 2: LearnVocabulary(AskedDirections::kSecond); break;
    case 3: LearnVocabulary(AskedDirections::kBoth); break;
    default: break;
  }
}
