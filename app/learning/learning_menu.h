// The learning area of the main menu: start a learning run, show or reset the
// learning status, learn the pairs due for review, see the learning history,
// set the review intervals.
#pragma once

#include <optional>

#include "app/learning/answer_report.h"
#include "app/learning/directions.h"

// The "Vokabeltrainer Lernbereich:" menu loop; returns on "0" or ESC.
void LearningAreaMenu();

// Seeds the question generator, asks for the direction of asking and runs one
// learning run in it.
void LearningMenu();

// What the menu "Vokabeln lernen:" chose: the directions to ask and the way
// of practice.
struct RunChoice {
  AskedDirections directions;
  PracticeKind practice;
};
// The menu "Vokabeln lernen:"; nothing for "0" or ESC.
std::optional<RunChoice> ChooseRun();
