/*
 * Lets the user edit the lesson's review intervals and daily number of new pairs in a mask. The
 * values go from a copy of the history's settings into the elements of one dialog variable, which
 * the mask edits, and from there back into the copy. The copy reaches the history only at the end,
 * once the input is clamped and really differs.
 */
#include "app/learning/review_settings.h"

#include <algorithm>
#include <string>

#include "app/lesson.h"
#include "app/lesson_history/current_history.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"

namespace {

// Elements 1 to 4: the intervals of boxes 2 to 5; element 5: new pairs a day.
constexpr std::string_view kVariable = "review_n4";
constexpr int kNewPairsField = 5;
constexpr int kLargestValue = 9999;

}  // namespace

void EditReviewSettings() {
  // The variable outlives the call, so it is defined only the first time; the assignments below
  // overwrite whatever an abandoned edit left in it.
  if (FIND_VAR(kVariable) == 0) V_DEFINE("review_n4|N4[5]");
  history::Settings settings = CurrentHistory().settings();
  // Box 2 is element 1 of the variable and index 0 of intervalDays; box 5 is element 4 and index
  // 3.
  for (int box = 2; box <= 5; ++box)
    V_SET(kVariable, box - 1, IntToText(settings.intervalDays[static_cast<std::size_t>(box - 2)]));
  V_SET(kVariable, kNewPairsField, IntToText(settings.newPairsPerDay));

  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Wiederholung einstellen:");
  m.AddLine("");
  m.AddLine(" Wieder fällig nach Tagen: "_cp);
  m.AddLine("");
  for (int box = 2; box <= 5; ++box)
    m.AddLine("   Kasten " + std::to_string(box) + ":           >|review_n4[" + std::to_string(box - 1) +
              "]< ");
  m.AddLine("");
  m.AddLine(" Neue Vokabeln je Tag: >|review_n4[5]< ");
  m.AddLine("");
  m.Edit(1);
  if (m.Status == key::Esc) return;

  // An interval of 0 days would ask a pair again and again on the same day.
  for (int box = 2; box <= 5; ++box)
    settings.intervalDays[static_cast<std::size_t>(box - 2)] = std::clamp<int>(V_GETINT(kVariable, box - 1),
                                                                               1, kLargestValue);
  // Unlike an interval, 0 is allowed here: no new pairs are added to the due ones.
  settings.newPairsPerDay = std::clamp<int>(V_GETINT(kVariable, kNewPairsField), 0, kLargestValue);
  // The comparison comes after clamping, so typing 0 over an interval of 1 gives 1 again and
  // leaves the lesson unchanged.
  if (settings == CurrentHistory().settings()) return;
  CurrentHistory().SetSettings(std::move(settings));
  gLesson.OptionsSaved = false;
}
