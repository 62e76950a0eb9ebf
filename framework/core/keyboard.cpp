#include "framework/core/keyboard.h"

#include <algorithm>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/hardcopy.h"
#include "framework/core/line_edit.h"
#include "framework/core/startup.h"
#include "platform/console.h"

namespace {

int Read() { return platform::Current().ReadChar(); }

// Under /DIAG, Alt+F9 and Alt+F10 take a hardcopy and are never returned.
bool IsHardcopyKey(int scan) {
  if (!gStartup.DiagMode) return false;
  if (scan == key::AltF9) {
    Hardcopy(0);
    return true;
  }
  if (scan == key::AltF10) {
    Hardcopy(1);
    return true;
  }
  return false;
}

// Where End puts the cursor in this editor: after the last character that is
// not a blank, at most the last position; and the first position when that
// would be the second and the first is a blank (so " x" ends on the blank).
int EndPosition(const std::string& text) {
  const int w = static_cast<int>(text.size());
  int p = w;
  while (p > 1 && text[static_cast<std::size_t>(p - 1)] == ' ') --p;
  p = std::min(p + 1, w);
  if (p == 2 && text[0] == ' ') p = 1;
  return std::max(p, 1);
}

}  // namespace

std::string ReadKey() {
  for (;;) {
    int c = Read();
    if (c != 0) return std::string(1, static_cast<char>(c));
    int s = Read();
    if (IsHardcopyKey(s)) continue;
    return std::string{'\0', static_cast<char>(s)};
  }
}

std::string PollKey() {
  if (!platform::Current().CharWaiting()) return {};
  int c = Read();
  if (c != 0) return std::string(1, static_cast<char>(c));
  int s = Read();
  if (IsHardcopyKey(s)) return {};
  return std::string{'\0', static_cast<char>(s)};
}

void WaitKey() { ReadKey(); }

bool WaitKeyEsc() { return ReadKey() == "\x1b"; }

int ChoiceKey(const std::string& keys) {
  for (;;) {
    std::string k = ReadKey();
    std::size_t at = keys.find(k);
    if (at != std::string::npos) return static_cast<int>(at) + 1;
    if (k == "\x1b") return -1;
    Beep();
  }
}

void EditLine(int col, int row, std::string& text, int& lastKey) {
  const int w = static_cast<int>(text.size());
  int p = 1;
  for (;;) {
    SetColor(gColors.EditFieldColor);
    GotoRowCol(row, col);
    ConsoleWrite(text);
    GotoRowCol(row, col + p - 1);
    SetColor(gColors.EditCursorColor);
    if (w > 0) ConsoleWrite(text.substr(static_cast<std::size_t>(p - 1), 1));
    if (gDisplay.DisplayMode == 0) GotoRowCol(row, col + p - 1);

    const std::string k = ReadKey();
    if (IsTypedKey(k)) {
      InsertTyped(text, p, k[0]);
      continue;
    }
    const int code = EditKeyCode(k);
    if (code == key::End) {
      p = EndPosition(text);
      continue;
    }
    if (ApplyEditKey(text, p, code) || !IsEditEndingKey(code)) continue;
    lastKey = code;
    SetColor(gColors.EditDoneColor);
    WriteAt(row, col, text);
    GotoRowCol(0, 0);
    return;
  }
}
