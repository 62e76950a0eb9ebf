// The form "Wiederholung einstellen:": the days after which a pair in box 2
// to 5 is due again, and how many pairs never asked enter the due ones a day.
// The values belong to the lesson and are kept in its history file.
#pragma once

// The form; ESC leaves the settings as they were. A change makes the lesson
// count as changed, so that it is offered for saving.
void EditReviewSettings();
