/*
 * Connects the lesson store with the dialog variables that hold the lesson information. The
 * information is copied as a whole between the variables and a LessonInfo, in either direction,
 * and a reset empties store, history and variables together. The variables must be declared before
 * any of this is used.
 */
#include "app/lesson_dialog.h"

#include "app/lesson_history/current_history.h"
#include "framework/core/startup.h"
#include "framework/variables/vars.h"

void ResetLesson() {
  ClearLessonStore();
  // Pair ids are given out by the history, so entries and history are emptied together.
  ForgetHistory();
  V_CLEAR("autor");
  V_CLEAR("kurztext");
  V_CLEAR("text");
  V_CLEAR("cr");
  V_SET("erstellt_am", 0, gStartup.TodayShort);
}

LessonInfo CurrentLessonInfo() {
  LessonInfo info;
  info.autor = V_GET("autor", 0);
  info.erstellt_am = V_GET("erstellt_am", 0);
  info.kurztext = V_GET("kurztext", 0);
  info.cr = V_GET("cr", 0);
  for (int line = 1; line < static_cast<int>(info.text.size()); ++line) info.text[line] = V_GET("text", line);
  return info;
}

void SetLessonInfo(const LessonInfo& info) {
  V_SET("autor", 0, info.autor);
  V_SET("erstellt_am", 0, info.erstellt_am);
  V_SET("kurztext", 0, info.kurztext);
  V_SET("cr", 0, info.cr);
  for (int line = 1; line < static_cast<int>(info.text.size()); ++line) V_SET("text", line, info.text[line]);
}

void DeclareApplicationVariables() {
  V_DEFINE("edit_n2|N2],edit_s32|S32[3],edit_s30|S30[2],edit_s1|S1[10]");
  V_DEFINE("edit_s8|S8],edit_n4|N4]");
  V_DEFINE(kLessonInfoVariables);
}
