// The question screen of the learning run: the "Dialog:" window with the
// status message, the "Aufgabe:" window with the question and the answer
// lines, and the "Info:" window with the entry number and its box.
#pragma once

#include <array>
#include <string>

#include "app/answer_check.h"
#include "app/learning/question_order.h"

// Where the status message, of 40 characters, stands.
constexpr int kStatusRow = 4;
constexpr int kStatusColumn = 8;
// Answer line i stands at row kAnswerRow + i; its ">" at kAnswerColumn and its
// text one column further.
constexpr int kAnswerRow = 16;
constexpr int kAnswerColumn = 13;
// The colour of every text inside the windows.
constexpr int kQuestionTextColor = 7;

// The question being asked: the meaning shown, the one asked and the lines
// typed for it.
struct QuestionOnScreen {
  Question question;
  std::string shownMeaning;
  std::string askedMeaning;
  AnswerLines answers;
};

// What the screen shows; the values are the screen's own numbers.
enum class QuestionScreenMode {
  kWrongAttempt = 1,  // red, with the lines as typed
  kSolution = 2,      // lila, without answer lines
  kNewQuestion = 3,   // green, without answer lines
  kRetry = 4,         // green, with empty answer fields
};

// Builds the whole screen off screen and shows it at once.
void DrawQuestionScreen(const QuestionOnScreen& q, QuestionScreenMode mode);

// Draws the six answer rows: ">" + line + "<" for the first count lines,
// blanks below them.
void DrawAnswerFields(int count, const std::array<std::string, kMaxSolutions + 1>& lines);
