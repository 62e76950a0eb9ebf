/*
 * Asks the questions of an order one by one, moves the boxes by the answers and closes with the
 * counters. Run builds the order from a box the user picks, while RunOver takes a ready one and is
 * the common path for both. For each question AskNext draws, asks, takes the entry off its list
 * and books the result.
 */
#include "app/learning/learning_run.h"

#include <algorithm>

#include "app/learning/box_question.h"
#include "app/learning/choice_question.h"
#include "app/learning/flashcard_question.h"
#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"

namespace {

constexpr std::int16_t kLowestBox = 1;
constexpr std::int16_t kHighestBox = 5;

// Counts questions, not entries: with both directions asked, 3 entries in the box for direction 1
// and 4 for direction 2 give 7.
int SelectedCount(AskedDirections directions, std::int16_t box) {
  int selected = 0;
  for (Direction d : {Direction::kFirst, Direction::kSecond})
    if (Asks(directions, d)) selected += CountInBox(static_cast<std::int16_t>(Number(d)), box);
  return selected;
}

}  // namespace

// From box 4 a right answer leads to 5 and any other to 3, or to 1 with fullyBack.
std::int16_t BoxAfterAnswer(std::int16_t box, Judgement judgement, bool fullyBack) {
  int moved;
  if (judgement == Judgement::kRight)
    moved = box + 1;
  else
    moved = fullyBack ? kLowestBox : box - 1;
  // The clamp holds the ends: box 5 answered right gives 6 and stays 5, box 1 answered wrong gives
  // 0 and stays 1.
  return static_cast<std::int16_t>(std::clamp<int>(moved, kLowestBox, kHighestBox));
}

bool LearningRun::PracticeFits() const {
  if (practice_ != PracticeKind::kChoice || gLesson.VocCount >= kFewestPairsForChoice) return true;
  ShowMessageAndWait(
      "Auswahl:\\Für die Auswahl braucht die\\Lektion mindestens vier\\Vokabeln."
      "\\Bitte Taste drücken.\\"_cp);
  return false;
}

void LearningRun::Run() {
  if (!PracticeFits()) return;
  std::int16_t key = 0;
  AskBoxNumber("Vokabeln lernen:", box_, key);
  if (key == key::Esc) return;

  if (SelectedCount(directions_, box_) == 0) {
    ShowMessageAndWait(
        "Vokabeln abfragen:\\Im angewählten Bereich sind\\keine Vokabeln gespeichert.\\"
        "Bitte Taste drücken.\\"_cp);
    return;
  }

  BuildQuestionLists(box_);
  QuestionOrder order(*gLesson.QuestionLists, directions_);
  RunOver(order);
}

void LearningRun::RunOver(QuestionOrder& order) {
  // Starts the counters at zero even if the same object runs again.
  counts_ = {};
  ClearScreen();
  while (order.HasNext() && AskNext(order)) {
  }
  // Also reached after a cancelled question, with the counts up to then.
  ShowShortResult(counts_);
}

bool LearningRun::AskNext(QuestionOrder& order) {
  const Question question = order.Draw();
  const AskResult result = Ask(question);
  // Leaves before TakeDrawn and Book, so a cancelled question changes neither list, box nor
  // counters.
  if (result.cancelled) return false;
  order.TakeDrawn();
  Book(question, result);
  return true;
}

AskResult LearningRun::Ask(Question question) const {
  switch (practice_) {
    case PracticeKind::kFlashcard: return AskFlashcard(question);
    case PracticeKind::kChoice: return AskChoice(question);
    default: return AskQuestion(question);
  }
}

void LearningRun::Book(Question question, const AskResult& result) {
  ++counts_.asked;
  gLesson.LearnStateSaved = false;
  // A reference into the vocabulary table: assigning to it moves the entry, so boxBefore has to be
  // copied first.
  std::int16_t& box = BoxOf(question);
  AnsweredQuestion answer;
  answer.entry = question.entry;
  answer.direction = question.direction;
  answer.boxBefore = box;
  box = BoxAfterAnswer(box, result.judgement, gLesson.FullyBack[ShownLanguage(Number(question.direction))]);
  answer.boxAfter = box;
  // A partly wrong answer counts as wrong here, just as it moves the box down.
  if (result.judgement == Judgement::kRight)
    ++counts_.right;
  else
    ++counts_.wrong;

  answer.outcome = result.judgement;
  answer.kind = result.kind;
  answer.practice = practice_;
  answer.attempts = result.attempts;
  answer.answeredAt = result.lastAnswerAt;
  answer.milliseconds = platform::MillisecondsBetween(result.shownAt, result.lastAnswerAt);
  // Comes last, when the box has moved and the report is filled in.
  ReportAnswer(answer);
}

void ShowShortResult(const RunCounts& counts) {
  ShowMessageAndWait("Lernvorgang - Kurzergebnis:\\von " + IntToText(counts.asked) + " gestellten Fragen\\" +
                     "wurden " + IntToText(counts.right) + " richtig\\" + "und " + IntToText(counts.wrong) +
                     " falsch beantwortet.\\" + "Bitte Taste drücken.\\"_cp);
}
