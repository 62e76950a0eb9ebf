// The learning area of the main menu: start a learning run, show or reset the
// learning status.
#pragma once

// The "Vokabeltrainer Lernbereich:" menu loop; returns on "0" or ESC.
void LearningAreaMenu();

// Seeds the question generator, asks for the direction of asking and runs one
// learning run in it.
void LearningMenu();
