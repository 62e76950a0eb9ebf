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
constexpr int kStatusWidth = 40;
// Answer line i stands at row kAnswerRow + i; its ">" at kAnswerColumn and its
// text one column further.
constexpr int kAnswerRow = 16;
constexpr int kAnswerColumn = 13;
// The colour of every text inside the windows.
constexpr int kQuestionTextColor = 7;
// The colour of the characters where an answer and its alternative differ:
// the error message's, which monochrome shows inverse.
constexpr int kDifferenceColor = 16;
// A line of the "Dialog:" window below the status message, free for a hint.
constexpr int kHintRow = 5;

// The question being asked: the meaning shown, the one asked and the lines
// typed for it.
struct QuestionOnScreen {
  Question question;
  std::string shownMeaning;
  std::string askedMeaning;
  AnswerLines answers;
  Judging judging;  // of the last attempt
  // The asked language's option: a wrong line and its alternative are shown
  // with their differences marked, and the solution screen takes "+".
  bool showDifferences = false;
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

// The status message in the "Dialog:" window, 40 characters.
void ShowStatus(const std::string& text);

// Writes the characters of text whose marks are set, from column col on, in
// the difference colour.
void DrawDifferences(int row, int col, const std::string& text, const std::array<bool, kAnswerWidth>& marks);

// The alternatives of the asked meaning in the answer rows; with
// showDifferences, where a wrong line differs from its nearest alternative
// marked.
void DrawSolutions(const QuestionOnScreen& q);

// Draws the six answer rows: ">" + line + "<" for the first count lines,
// blanks below them.
void DrawAnswerFields(int count, const std::array<std::string, kMaxSolutions + 1>& lines);
