// Local days as the page and the report write them, in German.
#pragma once

#include <string>

#include "app/history/local_days.h"

// "27.12."
std::string DayMonthText(history::Day day);
// "Sa 27.12."
std::string WeekdayText(history::Day day);
// "27.12.2026"
std::string DateText(history::Day day);
