#include "app/learning/learning_run.h"

#include <algorithm>
#include <array>

#include "app/learning/ask_question.h"
#include "app/learning/box_question.h"
#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"

LearningRunState gLearningRun;

namespace {

constexpr std::int16_t kLowestBox = 1;
constexpr std::int16_t kHighestBox = 5;

// The list of one direction of asking and its box field.
struct Direction {
  std::int16_t number;
  std::int16_t& count;
  std::array<std::int16_t, kMaxVocabulary + 1>& list;
  std::int16_t& remaining;
  std::int16_t VocEntry::*boxField;
};

// Asks one entry drawn from the direction's list. False when the user cancelled;
// then the entry stays in the list and in its box.
bool AskFromList(const Direction& d) {
  LearningRunState& run = gLearningRun;
  const int k = DrawListPosition(d.remaining);
  const std::int16_t e = d.list[static_cast<std::size_t>(k)];
  AskQuestion(e, d.number, run.result, run.key);
  if (run.key == key::Esc) return false;

  std::copy(d.list.begin() + k + 1, d.list.begin() + d.count + 1, d.list.begin() + k);
  --d.count;
  --d.remaining;

  ++run.asked;
  gLesson.LearnStateSaved = false;
  std::int16_t& box = gLesson.VocTable[static_cast<std::size_t>(e)].*d.boxField;
  box = BoxAfterAnswer(box, run.result, gLesson.FullyBack[ShownLanguage(d.number)]);
  if (run.result == 1)
    ++run.right;
  else
    ++run.wrong;
  return true;
}

}  // namespace

void SeedLearningRandom(std::uint32_t seed) { gLearningRun.random.seed(seed); }

int DrawListPosition(int remaining) {
  return std::uniform_int_distribution<int>(1, remaining)(gLearningRun.random);
}

std::int16_t BoxAfterAnswer(std::int16_t box, int result, bool fullyBack) {
  int moved;
  if (result == 1)
    moved = box + 1;
  else
    moved = fullyBack ? kLowestBox : box - 1;
  return static_cast<std::int16_t>(std::clamp<int>(moved, kLowestBox, kHighestBox));
}

void LearnVocabulary(std::int16_t ask1, std::int16_t ask2) {
  LearningRunState& run = gLearningRun;
  run.ask1 = ask1;
  run.ask2 = ask2;
  run.key = 0;
  AskBoxNumber("Vokabeln lernen:", run.box, run.key);
  if (run.key == key::Esc) return;

  int selected = 0;
  if (ask1 == 1) selected += CountInBox(1, run.box);
  if (ask2 == 1) selected += CountInBox(2, run.box);
  if (selected == 0) {
    ShowMessageAndWait(
        "Vokabeln abfragen:\\Im angewählten Bereich sind\\keine Vokabeln gespeichert.\\"
        "Bitte Taste drücken.\\"_cp);
    return;
  }

  BuildQuestionLists(run.box);
  QuestionListBlock& q = *gLesson.QuestionLists;
  run.remaining1 = ask1 == 1 ? q.Count1 : 0;
  run.remaining2 = ask2 == 1 ? q.Count2 : 0;
  run.asked = run.right = run.wrong = 0;
  ClearScreen();

  const Direction first{1, q.Count1, q.List1, run.remaining1, &VocEntry::Box1};
  const Direction second{2, q.Count2, q.List2, run.remaining2, &VocEntry::Box2};
  while (run.remaining1 != 0 || run.remaining2 != 0) {
    if (run.remaining1 > 0 && !AskFromList(first)) break;
    if (run.remaining2 > 0 && !AskFromList(second)) break;
  }
  ShowShortResult();
}

void ShowShortResult() {
  const LearningRunState& run = gLearningRun;
  ShowMessageAndWait("Lernvorgang - Kurzergebnis:\\von " + IntToText(run.asked) + " gestellten Fragen\\" +
                     "wurden " + IntToText(run.right) + " richtig\\" + "und " + IntToText(run.wrong) +
                     " falsch beantwortet.\\" + "Bitte Taste drücken.\\"_cp);
}
