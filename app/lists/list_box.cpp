/*
 * Asks first and counts afterwards, so a list starts only on a box that has entries in the wanted
 * direction.
 */
#include "app/lists/list_box.h"

#include <string>

#include "app/learning/box_question.h"
#include "app/lesson.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"

bool ChooseListBox(std::string_view title, std::int16_t direction, std::int16_t& box) {
  std::int16_t key = 0;
  AskBoxNumber(title, box, key);
  // 27 is ESC: leaving before the count keeps the message away.
  if (key == 27) return false;
  if (CountInBox(direction, box) != 0) return true;
  ShowMessageAndWait(std::string(title) +
                     "\\Im angewählten Bereich sind\\keine Vokabeln gespeichert.\\"
                     "Bitte Taste drücken.\\"_cp);
  return false;
}
