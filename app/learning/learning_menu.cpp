/*
 * Runs the menu loop of the learning area and the menu that picks directions and practice for one
 * run. LearningMenu seeds the generator, asks for the choice and starts the run. ChooseRun starts
 * nothing itself, which lets the due run use the same menu.
 */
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
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/console.h"
#include "platform/cp437.h"

void LearningAreaMenu() {
  for (;;) {
    // The box is built anew on each pass, so the due count reflects the answers just given.
    ShowMessage(
        "Vokabeltrainer Lernbereich:\\<1> Lernen starten\\<2> Lernstand anzeigen\\"
        "<3> Lernstand löschen\\<4> Fällige Vokabeln lernen ("_cp +
        std::to_string(DueCountNow()) + ")\\<5> Lernverlauf\\<6> Wiederholung einstellen\\<0> Zurück\\"_cp);
    // The result is the key's place in the string. "0" is place 7 and ESC gives -1, so both end in
    // the default branch.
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

namespace {

// The practice choice stands below the menu box, in cells the box leaves
// free, on the screen's own colour.
constexpr int kPracticeRow = 19;
constexpr int kScreenColor = 1;

const char* PracticeName(PracticeKind practice) {
  switch (practice) {
    case PracticeKind::kFlashcard: return "Karteikarte";
    case PracticeKind::kChoice: return "Auswahl";
    default: return "Tippen";
  }
}

void WriteCentred(int row, const std::string& text) {
  // Counts one byte per character on 80 columns, so the text must already be in the console's code
  // page: 20 characters start at column (80 - 20) / 2 = 30.
  WriteAt(row, (80 - static_cast<int>(text.size())) / 2, text);
}

void ShowDirectionMenu(PracticeKind practice) {
  ClearScreen();
  // Item 1 names the language asked for in direction 1, which is language 2.
  MessageBox(0, 0, 0,
             "Vokabeln lernen:\\<1> " + gLesson.LanguageName2 + "\\<2> " + gLesson.LanguageName1 +
                 "\\" + "<3> Gemischt abfragen\\<0> Zurück\\"_cp);
  SetColor(kScreenColor);
  WriteCentred(kPracticeRow, "Abfrage: <T> Tippen  <K> Karteikarte  <A> Auswahl");
  // Padding to 20, the length with "Karteikarte", keeps the line starting in the same column for
  // each practice.
  WriteCentred(kPracticeRow + 2, PadRight(std::string("Gew\x84hlt: ") + PracticeName(practice), 20));
  GotoRowCol(0, 0);
}

}  // namespace

void LearningMenu() {
  SeedLearningRandom(platform::Current().TimeOfDaySeed());
  if (const std::optional<RunChoice> choice = ChooseRun())
    LearnVocabulary(choice->directions, choice->practice);
}

std::optional<RunChoice> ChooseRun() {
  // The way of practice holds for this run only: typing unless chosen.
  PracticeKind practice = PracticeKind::kTyping;
  for (;;) {
    ShowDirectionMenu(practice);
    // Places 1 to 3 pick directions and end the menu. Places 5 to 10 are the practice letters in
    // both cases; they change the choice and redraw. Place 4 is "0".
    switch (ChoiceKey("1230tTkKaA")) {
      case 1: return RunChoice{AskedDirections::kFirst, practice};
      case 2: return RunChoice{AskedDirections::kSecond, practice};
      case 3: return RunChoice{AskedDirections::kBoth, practice};
      case 5:
      case 6: practice = PracticeKind::kTyping; break;
      case 7:
      case 8: practice = PracticeKind::kFlashcard; break;
      case 9:
      case 10: practice = PracticeKind::kChoice; break;
      default: return std::nullopt;
    }
  }
}
