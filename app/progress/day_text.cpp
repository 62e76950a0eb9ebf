/*
 * Turns a day number into German date text through the calendar types of std::chrono, which count
 * days from 1 January 1970. The two longer forms build on DayMonthText, so day and month look
 * alike in all three.
 */
#include "app/progress/day_text.h"

#include <chrono>
#include <cstdio>

namespace {

std::chrono::sys_days SysDays(history::Day day) { return std::chrono::sys_days{std::chrono::days{day}}; }

std::string TwoDigits(unsigned value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02u", value % 100);
  return text;
}

}  // namespace

std::string DayMonthText(history::Day day) {
  const std::chrono::year_month_day date{SysDays(day)};
  return TwoDigits(static_cast<unsigned>(date.day())) + "." + TwoDigits(static_cast<unsigned>(date.month())) +
         ".";
}

std::string WeekdayText(history::Day day) {
  static const char* const kNames[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  // c_encoding() gives 0 for Sunday, so the names have to start with "So".
  return std::string(kNames[std::chrono::weekday{SysDays(day)}.c_encoding()]) + " " + DayMonthText(day);
}

std::string DateText(history::Day day) {
  const std::chrono::year_month_day date{SysDays(day)};
  return DayMonthText(day) + std::to_string(static_cast<int>(date.year()));
}
