// The question screen of the learning run: the "Dialog:" window with the
// status message, the "Aufgabe:" window with the question and the answer
// lines, and the "Info:" window with the entry number and its box. Drawn from
// gLearningRun's current question.
#pragma once

#include <array>
#include <string>

#include "app/answer_check.h"

// Where the status message, of 40 characters, stands.
constexpr int kStatusRow = 4;
constexpr int kStatusColumn = 8;
// Answer line i stands at row kAnswerRow + i; its ">" at kAnswerColumn and its
// text one column further.
constexpr int kAnswerRow = 16;
constexpr int kAnswerColumn = 13;
// The colour of every text inside the windows.
constexpr int kQuestionTextColor = 7;

// Builds the whole screen off screen and shows it at once. mode 1: a wrong
// attempt, red, with the lines as typed; mode 2: the solution, lila, without
// answer lines; mode 3: a new question, green, without answer lines; mode 4:
// a retry, green, with empty answer fields.
void DrawQuestionScreen(int mode);

// Draws the six answer rows: ">" + line + "<" for the lines asked, blanks
// below them.
void DrawAnswerFields(const std::array<std::string, kMaxSolutions + 1>& lines);
