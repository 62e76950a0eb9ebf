// One learning run: the entries of one box (or of all boxes) asked in one or
// both directions, each once per direction and in random order, and the boxes
// moved by the answers.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "app/answer_check.h"

// The state of the running learning run and of its current question. A run
// fills it anew; the random generator lives on from one run to the next and is
// seeded when the learning menu opens.
struct LearningRunState {
  std::int16_t box = 0;                 // 0 = all boxes
  std::int16_t ask1 = 0, ask2 = 0;      // directions asked, 0 or 1
  std::int16_t remaining1 = 0, remaining2 = 0;
  std::int16_t asked = 0, right = 0, wrong = 0;  // asked = right + wrong
  std::int16_t key = 0;                 // 27 once the user has cancelled

  // The current question.
  std::int16_t entry = 0;
  std::int16_t direction = 1;
  std::string shownMeaning;
  std::string askedMeaning;
  AnswerLines answers;
  std::int16_t result = 0;              // 1 right, -1 partly wrong, 0 wrong

  std::mt19937 random;
};
extern LearningRunState gLearningRun;

// Seeds the generator that picks the questions.
void SeedLearningRandom(std::uint32_t seed);
// A list position drawn uniformly from 1..remaining. Precondition: remaining >= 1.
int DrawListPosition(int remaining);

// The box after an answered question: one up for a right answer, down one box
// or straight to box 1 (fullyBack) otherwise. The result always lies in 1..5,
// also for a box value from outside that range.
std::int16_t BoxAfterAnswer(std::int16_t box, int result, bool fullyBack);

// One complete run (ask1, ask2: 0 or 1): box question, questions, short result.
// Precondition: the question lists are taken and "edit_n2" is declared.
void LearnVocabulary(std::int16_t ask1, std::int16_t ask2);

// The closing message box with the counters of the run.
void ShowShortResult();
