// One question as a flashcard: the shown meaning, a key turns the card to the
// asked meaning, and the user says whether it was known.
#pragma once

#include "app/learning/ask_question.h"

// "J" counts as right, "N" as wrong; ESC at either key cancels the question.
// Ends with the colour variant at 0.
AskResult AskFlashcard(Question question);
