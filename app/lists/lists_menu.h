// The lists menu of the main menu's item 4: the lesson on the screen, starting
// from either language, or as an HTML page.
#pragma once

// Shows the menu until the user chooses "0" or presses ESC.
// Precondition: the trainer's dialog variables are declared (the box question
// uses "edit_n2").
void ListsMenu();
