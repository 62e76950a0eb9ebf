// The lesson input menu ("Lernstoffeingabe"), reached from the main menu: new
// word pairs, changing or deleting one, sorting, the lesson information.
#pragma once

// Runs the menu until the user chooses "0" or presses ESC.
void VocabularyInputMenu();
