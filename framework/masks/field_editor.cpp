#include "framework/masks/field_editor.h"

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/variables/vars.h"

namespace {

constexpr int kCtrlG = 7;
constexpr int kCtrlY = 25;

// Characters that are typed into the field: "§" (21), the printable ASCII
// range and the upper half of the code page; 127 is not typed.
bool IsTyped(unsigned char c) { return c == 21 || (c >= 32 && c <= 126) || c >= 128; }

bool IsEndingKey(int code) {
  switch (code) {
    case key::Enter: case key::Esc: case key::Up: case key::Down: case key::Tab:
    case key::ShiftTab: case key::PgUp: case key::PgDn:
      return true;
    default:
      return (code >= 59 && code <= 68) || (code >= 84 && code <= 113);  // F1-F10, all shift states
  }
}

// Removes the character at 1-based position pos; a blank enters at the end.
void RemoveAt(std::string& text, int pos) {
  text.erase(static_cast<std::size_t>(pos - 1), 1);
  text += ' ';
}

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
    const auto first = static_cast<unsigned char>(k[0]);
    if (k.size() == 1 && IsTyped(first)) {
      if (w == 0) continue;
      text.insert(static_cast<std::size_t>(p - 1), 1, k[0]);
      text.pop_back();
      if (p < w) ++p;
      continue;
    }
    int code = k.size() == 2 ? static_cast<unsigned char>(k[1]) : first;
    switch (code) {
      case key::Left:
        if (p > 1) { --p; continue; }
        code = key::ShiftTab;
        break;
      case key::Right:
        if (p < w) { ++p; continue; }
        code = key::Tab;
        break;
      case kCtrlY:
        text.assign(static_cast<std::size_t>(w), ' ');
        p = 1;
        continue;
      case key::Home:
        p = 1;
        continue;
      case kCtrlG:
      case key::Del:
        if (p < w) RemoveAt(text, p);
        else if (w > 0) text.back() = ' ';
        continue;
      case key::Backspace:
        if (p > 1) RemoveAt(text, --p);
        continue;
      case key::End: {
        const std::size_t last = text.find_last_not_of(' ');
        p = last == std::string::npos ? 1 : std::min(static_cast<int>(last) + 2, w);
        continue;
      }
      default:
        break;
    }
    if (!IsEndingKey(code)) continue;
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
