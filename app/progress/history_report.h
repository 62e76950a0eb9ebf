// The learning history as an HTML page (VERLAUF.HTM): the figures of the
// history page for the whole history, with inline SVG charts of the answers
// per day and of the pairs per box over time, and the hardest pairs as a
// table. Pure ASCII with numeric references, lines ended by CR LF, as the
// vocabulary list's page.
#pragma once

#include <string>

#include "app/progress/learning_history_view.h"

// How many of the pairs missed most often the report's table lists.
constexpr int kReportMissedPairs = 20;

std::string HistoryReportHtml(const LearningHistoryView& view);
