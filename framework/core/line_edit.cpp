#include "framework/core/line_edit.h"

#include "framework/core/keyboard.h"

namespace {

constexpr int kCtrlG = 7;
constexpr int kCtrlY = 25;

// Removes the character at p; a blank enters at the end.
void RemoveAt(std::string& text, int p) {
  text.erase(static_cast<std::size_t>(p - 1), 1);
  text += ' ';
}

}  // namespace

bool IsTypedKey(const std::string& key) {
  const auto c = static_cast<unsigned char>(key[0]);
  return key.size() == 1 && (c == 21 || (c >= 32 && c <= 126) || c >= 128);
}

int EditKeyCode(const std::string& key) {
  return static_cast<unsigned char>(key.size() == 2 ? key[1] : key[0]);
}

void InsertTyped(std::string& text, int& p, char c) {
  const int w = static_cast<int>(text.size());
  if (w == 0) return;  // an empty field can be shown but not typed into
  text.insert(static_cast<std::size_t>(p - 1), 1, c);
  text.pop_back();
  if (p < w) ++p;
}

bool ApplyEditKey(std::string& text, int& p, int code) {
  const int w = static_cast<int>(text.size());
  switch (code) {
    case key::Left:
      if (p > 1) --p;
      return true;
    case key::Right:
      if (p < w) ++p;
      return true;
    case kCtrlY:
      text.assign(static_cast<std::size_t>(w), ' ');
      p = 1;
      return true;
    case key::Home:
      p = 1;
      return true;
    case kCtrlG:
    case key::Del:
      if (p < w) RemoveAt(text, p);
      else if (w > 0) text.back() = ' ';
      return true;
    case key::Backspace:
      if (p > 1) RemoveAt(text, --p);
      return true;
    case key::End: {
      // Just after the last character that is not a blank, at most the last
      // position; the first on a blank field. (EditLine has its own End rule,
      // which differs for a two-wide " x".)
      const std::size_t last = text.find_last_not_of(' ');
      p = last == std::string::npos ? 1 : std::min(static_cast<int>(last) + 2, w);
      return true;
    }
    default:
      return false;
  }
}

bool IsEditEndingKey(int code) {
  switch (code) {
    case key::Enter: case key::Esc: case key::Up: case key::Down: case key::Tab:
    case key::ShiftTab: case key::PgUp: case key::PgDn:
      return true;
    default:
      return (code >= 59 && code <= 68) || (code >= 84 && code <= 113);  // F1-F10, all shift states
  }
}
