#include "framework/masks/field_editor.h"

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/line_edit.h"
#include "framework/variables/vars.h"

namespace {

void Draw(int col, int row, const std::string& text, int p) {
  SetColor(gColors.EditFieldColor);
  WriteAt(row, col, text);
  if (!text.empty()) {
    SetColor(gColors.EditCursorColor);
    WriteAt(row, col + p - 1, text.substr(static_cast<std::size_t>(p - 1), 1));
  }
  GotoRowCol(0, 0);  // the highlighted cell is the cursor the user sees
}

}  // namespace

void V_EDITLINE(int col, int row, std::string& text, int& key) {
  const int w = static_cast<int>(text.size());
  int p = 1;
  for (;;) {
    Draw(col, row, text, p);
    const std::string k = ReadKey();
    if (IsTypedKey(k)) {
      InsertTyped(text, p, k[0]);
      continue;
    }
    int code = EditKeyCode(k);
    // In a mask, Left at the first and Right at the last position go on to the
    // field before or after.
    if (code == key::Left && p == 1) code = key::ShiftTab;
    else if (code == key::Right && p >= w) code = key::Tab;
    else if (ApplyEditKey(text, p, code)) continue;
    if (!IsEditEndingKey(code)) continue;
    key = code;
    SetColor(gColors.EditDoneColor);
    WriteAt(row, col, text);
    GotoRowCol(0, 0);
    return;
  }
}

void VD_EDIT(int col, int row, int index, const VarDesc& d, int& key) {
  std::string text = VD_GET(d, index);
  V_EDITLINE(col, row, text, key);
  V_FORMAT(text, d);
  WriteAt(row, col, text);  // in the done colour V_EDITLINE left
  VD_STORE(d, index, text);
}
