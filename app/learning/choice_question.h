// One question as multiple choice: the shown meaning and four numbered
// answers, the right one and three others of the same direction.
#pragma once

#include <string>
#include <vector>

#include "app/learning/ask_question.h"

constexpr int kChoiceAnswers = 4;

// Fewer pairs than this and a multiple-choice run does not start.
constexpr int kFewestPairsForChoice = kChoiceAnswers;

// The asked meanings offered for the question: its own and up to three of
// other entries in the same direction, no two alike, in an order drawn with
// the run's generator. rightAt is the position (from 0) of its own.
std::vector<std::string> ChoiceAnswers(Question question, int& rightAt);

// Keys 1..4 pick an answer; a wrong pick shows the right one until a key.
// ESC cancels the question. Ends with the colour variant at 0.
AskResult AskChoice(Question question);
