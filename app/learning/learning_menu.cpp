#include "app/learning/learning_menu.h"

#include <string>

#include "app/learning/due_run.h"
#include "app/learning/learning_history_item.h"
#include "app/learning/learning_run.h"
#include "app/learning/learning_status.h"
#include "app/learning/question_order.h"
#include "app/learning/review_settings.h"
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
        "<3> Lernstand löschen\\<4> Fällige Vokabeln lernen ("_cp +
        std::to_string(DueCountNow()) + ")\\<5> Lernverlauf\\<6> Wiederholung einstellen\\<0> Zurück\\"_cp);
    switch (ChoiceKey("1234560")) {
      case 1: LearningMenu(); break;
      case 2: ShowLearningStatus(); break;
      case 3: ResetLearningStatus(); break;
      case 4: LearnDueVocabulary(); break;
      case 5: ShowLearningHistory(); break;
      case 6: EditReviewSettings(); break;
      default: return;
    }
  }
}

void LearningMenu() {
  SeedLearningRandom(platform::Current().TimeOfDaySeed());
  if (const std::optional<AskedDirections> directions = ChooseDirections()) LearnVocabulary(*directions);
}

std::optional<AskedDirections> ChooseDirections() {
  ClearScreen();
  // Item 1 names the language asked for in direction 1, which is language 2.
  MessageBox(0, 0, 0,
             "Vokabeln lernen:\\<1> " + gLesson.LanguageName2 + "\\<2> " + gLesson.LanguageName1 +
                 "\\" + "<3> Gemischt abfragen\\<0> Zurück\\"_cp);
  switch (ChoiceKey("1230")) {
    case 1: return AskedDirections::kFirst;
    case 2: return AskedDirections::kSecond;
    case 3: return AskedDirections::kBoth;
    default: return std::nullopt;
  }
}
