/*
 * Asks one question as a card with two key waits: the first turns the card, the second takes the
 * user's own verdict.
 */
#include "app/learning/flashcard_question.h"

#include "app/learning/question_screen.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"

AskResult AskFlashcard(Question question) {
  platform::Console& console = platform::Current();
  QuestionOnScreen q = PrepareQuestion(question);
  // Count also feeds the label, so 1 keeps a number of answers out of it.
  q.answers.Count = 1;  // the card shows the asked meaning whole
  DrawQuestionScreen(q, QuestionScreenMode::kNewQuestion);
  AskResult result;
  result.shownAt = console.Now();

  ShowStatus(PadRight("Karteikarte: Bitte Taste drücken!"_cp, kStatusWidth));
  if (WaitKeyEsc()) return EndQuestion(result, true);
  WriteAt(kAnswerRow + 1, kAnswerColumn + 1, q.askedMeaning);
  ShowStatus(PadRight("Gewußt? (J/N)"_cp, kStatusWidth));
  const int choice = ChoiceKey("nNjJ");
  result.lastAnswerAt = console.Now();
  if (choice == -1) return EndQuestion(result, true);
  result.attempts = 1;
  // ChoiceKey gives the key's place counted from 1: n and N are 1 and 2, j and J are 3 and 4.
  result.judgement = choice >= 3 ? Judgement::kRight : Judgement::kWrong;
  return EndQuestion(result, false);
}
