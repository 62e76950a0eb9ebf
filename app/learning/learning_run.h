// One learning run: the entries of one box (or of all boxes) asked in one or
// both directions, each once per direction and in random order, and the boxes
// moved by the answers. Every answered question is reported (answer_report.h).
#pragma once

#include <cstdint>

#include "app/learning/answer_report.h"
#include "app/learning/ask_question.h"
#include "app/learning/directions.h"
#include "app/learning/question_order.h"

// The box after an answered question: one up for a right answer, down one box
// or straight to box 1 (fullyBack) otherwise. The result always lies in 1..5,
// also for a box value from outside that range.
std::int16_t BoxAfterAnswer(std::int16_t box, Judgement judgement, bool fullyBack);

// The counters of the short result; asked = right + wrong.
struct RunCounts {
  std::int16_t asked = 0, right = 0, wrong = 0;
};

class LearningRun {
 public:
  explicit LearningRun(AskedDirections directions, PracticeKind practice = PracticeKind::kTyping)
      : directions_(directions), practice_(practice) {}

  // The whole run: box question, questions, short result. Multiple choice on
  // a lesson of fewer than four pairs says so and does not start.
  // Precondition: the question lists are taken and "edit_n2" is declared.
  void Run();
  // The questions of the order, without the box question, then the short
  // result.
  void RunOver(QuestionOrder& order);
  // False, after saying so, when the lesson is too small for the way of
  // practice (multiple choice needs four pairs).
  bool PracticeFits() const;

 private:
  // Asks the next question of the order and applies its outcome. False when
  // the user cancelled; then the entry stays in the list and in its box.
  bool AskNext(QuestionOrder& order);
  // Moves the entry's box, counts the question and reports it.
  void Book(Question question, const AskResult& result);

  // Puts the question in the run's way of practice.
  AskResult Ask(Question question) const;

  AskedDirections directions_;
  PracticeKind practice_;
  std::int16_t box_ = 0;  // 0 = all boxes
  RunCounts counts_;
};

// One complete run in the given directions and way of practice.
inline void LearnVocabulary(AskedDirections directions, PracticeKind practice = PracticeKind::kTyping) {
  LearningRun(directions, practice).Run();
}

// The closing message box with the counters of the run.
void ShowShortResult(const RunCounts& counts);
