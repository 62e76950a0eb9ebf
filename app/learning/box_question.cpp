/*
 * Shows a one-field mask for the box number and passes back the number with the key that ended it.
 */
#include "app/learning/box_question.h"

#include <string>

#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"

namespace {
constexpr int kHighestBox = 5;
}

void AskBoxNumber(std::string_view title, std::int16_t& box, std::int16_t& key) {
  // Without this the field would open with the number typed last time.
  V_CLEAR("edit_n2");
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, title);
  m.AddLine("");
  m.AddLine(" Aus welchem Kasten sollen die ");
  m.AddLine(" Vokabeln geholt werden [1.." + IntToText(kHighestBox) + "] ?");
  m.AddLine("");
  m.AddLine(" Kasten Nr. >|edit_n2]< (leer=alle) ");
  m.AddLine("");
  m.Edit(1);
  key = static_cast<std::int16_t>(m.Status);
  // Read after ESC as well, so callers should look at key first.
  box = V_GETINT("edit_n2", 0);
}
