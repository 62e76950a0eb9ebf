// The two forms for the parts of a lesson that are not word pairs: the lesson
// information ("Impressum") and the language names with their answer options.
//
// Precondition: the framework has started and the application's variables are
// declared ("edit_s30", "edit_s1" and the lesson information variables
// "autor", "erstellt_am", "kurztext", "text").
#pragma once

// Edits the lesson information in its variables in place. The saved flags are
// not touched, so a lesson whose information alone changed is not offered for
// saving.
void EditImpressum();

// Edits the two language names, the six answer options and, after each
// language's three, the lesson's extras: whether its typos are forgiven and
// whether differences are shown (and "+" taken). They are taken however the
// form is left, ESC included, and OptionsSaved is cleared.
void EditLanguagesAndOptions();
