// The "Lernverlauf" page: the learning history of the lesson at a glance, and
// from it the report VERLAUF.HTM.
#pragma once

#include "app/progress/learning_history_view.h"

// Shows the page and waits for a key: kReportKey (H, either case) writes
// VERLAUF.HTM and shows the page again, any other key leaves.
void ShowLearningHistoryPage(const LearningHistoryView& view);

// Asks for permission, then writes VERLAUF.HTM into the current folder, beside
// the vocabulary list's VOKALIST.HTM; a file failure is shown in the file
// error box and ends the export with the file closed.
void WriteHistoryReport(const LearningHistoryView& view);
