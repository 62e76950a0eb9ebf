// The lesson on the screens: its information lives in dialog variables, so
// the masks edit it in place and the file functions read it from there. The
// lesson store itself (app/lesson.h) knows no variables.
#pragma once

#include <string_view>

#include "app/lesson.h"

// The variables of the lesson information, declared once at start-up.
constexpr std::string_view kLessonInfoVariables =
    "autor|S25],erstellt_am|T3],kurztext|S25],text|S40[4],cr|S25]";

// Declares the application's dialog variables and the lesson information, in
// their start-up order. Once per run, before any dialog is used.
void DeclareApplicationVariables();

// Releases every entry and its learning history, clears the lesson information
// (today's date as the creation date) and sets names, options, LessonName and flags to their
// defaults. The question lists stay.
void ResetLesson();

// Precondition for these and ResetLesson: kLessonInfoVariables are declared.
// The information as the variables "autor", "erstellt_am", "kurztext", "text"
// and "cr" hold it.
LessonInfo CurrentLessonInfo();
// Sets each variable to its text (V_SET); the fourth "text" element stays.
void SetLessonInfo(const LessonInfo& info);
