// One question of a learning run: the attempts at one entry in one direction,
// with retry and solution display. Works on gLearningRun.
#pragma once

#include <cstdint>

// Asks entry in direction (1: language 1 shown, 2: language 2 shown) until it
// is answered right, given up or cancelled. result: 1 right, -1 partly wrong,
// 0 wrong; key becomes 27 when the user pressed ESC (the question then counts
// for nothing). Ends with the colour variant at 0.
void AskQuestion(std::int16_t entry, std::int16_t direction, std::int16_t& result,
                 std::int16_t& key);

// Lets the user type the answer lines of the current question. key becomes 27
// when the input was cancelled.
void EditAnswers(std::int16_t& key);
