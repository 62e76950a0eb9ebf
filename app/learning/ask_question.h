// One question of a learning run: the attempts at one entry in one direction,
// with retry and solution display.
#pragma once

#include <cstdint>

#include "app/answer_check.h"
#include "app/learning/answer_report.h"
#include "app/learning/question_order.h"
#include "platform/clock.h"

// How a question ended.
struct AskResult {
  bool cancelled = false;                   // ESC: the question counts for nothing
  Judgement judgement = Judgement::kWrong;  // of the last attempt
  AnswerKind kind = AnswerKind::kPlain;     // how a right judgement came about
  int attempts = 0;                         // attempts judged
  platform::WallTime shownAt;               // the question on the screen
  platform::WallTime lastAnswerAt;          // the last attempt ended
};

struct QuestionOnScreen;

// The question with its meanings split, its alternatives parsed and its
// answer lines counted and blank.
QuestionOnScreen PrepareQuestion(Question question);

// Ends a question: the colour variant back at 0.
AskResult& EndQuestion(AskResult& result, bool cancelled);

// Asks the question until it is answered right, given up or cancelled. Ends
// with the colour variant at 0.
AskResult AskQuestion(Question question);

// Lets the user type the answer lines of a question. False when the input was
// cancelled with ESC.
bool EditAnswers(AnswerLines& answers);
