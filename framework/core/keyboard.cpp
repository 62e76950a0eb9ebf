#include "framework/core/keyboard.h"

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/hardcopy.h"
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

    std::string k = ReadKey();
    unsigned char c = static_cast<unsigned char>(k[0]);
    if (k.size() == 1 && (c == 21 || (c >= 32 && c <= 126) || c >= 128)) {
      if (w == 0) continue;  // an empty field can be shown but not typed into
      text = (text.substr(0, static_cast<std::size_t>(p - 1)) + k +
              text.substr(static_cast<std::size_t>(p - 1)))
                 .substr(0, static_cast<std::size_t>(w));
      if (p < w) ++p;
      continue;
    }
    int code = k.size() == 2 ? static_cast<unsigned char>(k[1]) : c;
    bool ends = false;
    switch (code) {
      case key::Left:
        if (p > 1) --p;
        break;
      case key::Right:
        if (p < w) ++p;
        break;
      case 25:  // Ctrl+Y
        text = std::string(static_cast<std::size_t>(w), ' ');
        p = 1;
        break;
      case key::Home:
        p = 1;
        break;
      case 7:  // Ctrl+G
      case key::Del:
        if (w == 0) break;
        if (p < w)
          text = text.substr(0, static_cast<std::size_t>(p - 1)) +
                 text.substr(static_cast<std::size_t>(p)) + " ";
        else
          text[static_cast<std::size_t>(w - 1)] = ' ';
        break;
      case key::Backspace:
        if (p > 1) {
          text = text.substr(0, static_cast<std::size_t>(p - 2)) +
                 text.substr(static_cast<std::size_t>(p - 1)) + " ";
          --p;
        }
        break;
      case key::End:
        p = w;
        while (p > 1 && text[static_cast<std::size_t>(p - 1)] == ' ') --p;
        ++p;
        if (p > w) p = w;
        if (p == 2 && text[0] == ' ') p = 1;
        if (p < 1) p = 1;
        break;
      case key::Enter: case key::Esc: case key::Up: case key::Down: case key::Tab:
      case key::ShiftTab: case key::PgUp: case key::PgDn:
        ends = true;
        break;
      default:
        ends = (code >= 59 && code <= 68) || (code >= 84 && code <= 113);
        break;
    }
    if (ends) {
      lastKey = code;
      SetColor(gColors.EditDoneColor);
      WriteAt(row, col, text);
      GotoRowCol(0, 0);
      return;
    }
  }
}
