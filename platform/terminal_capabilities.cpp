/*
 * Loads a terminfo entry and copies what it says into a TerminalCapabilities. The helpers query
 * the current terminal that setupterm sets, so they work only between that call and del_curterm.
 * Strings are copied out, so the result outlives the entry. Without an entry, defaults stand in.
 */
#include "platform/terminal_capabilities.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <curses.h>
#include <term.h>

namespace platform {
namespace {

// A string capability without its padding marks ("$<5>"), which only matter
// on real serial terminals; empty when the entry has none.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers null for an absent capability and -1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string s;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        // The loop's ++p then steps past the '>': "\x1b[K$<5>" becomes "\x1b[K". An unclosed "$<"
        // is kept as text.
        p = end;
        continue;
      }
    }
    s += *p;
  }
  return s;
}

// Whether the entry's capability, given these parameters, sends exactly the
// bytes the writer would.
template <typename... Params>
bool Sends(const char* name, std::string_view expected, Params... params) {
  std::string value = StringCapability(name);
  if (value.empty()) return false;
  const char* expanded = sizeof...(Params) == 0 ? value.c_str() : tiparm(value.c_str(), params...);
  return expanded != nullptr && expanded == expected;
}

FrameCapabilities ReadFrameCapabilities() {
  FrameCapabilities f;
  f.eraseChars = Sends("ech", "\x1b[7X", 7);
  f.eraseLine = Sends("el", "\x1b[K");
  f.backColorErase = tigetflag("bce") > 0;
  // Parameters count from 0 and the entry's %i adds one, so rows 2 and 11 must come out as 3;12;
  // likewise hpa turns 11 into 12.
  f.scrollRegion = Sends("csr", "\x1b[3;12r", 2, 11) && Sends("ind", "\n") && Sends("ri", "\x1bM");
  f.insertDeleteLines = Sends("il", "\x1b[3L", 3) && Sends("dl", "\x1b[3M", 3);
  f.columnAddress = Sends("hpa", "\x1b[12G", 11);
  f.relativeMoves = Sends("cuu", "\x1b[3A", 3) && Sends("cud", "\x1b[3B", 3) && Sends("cuf", "\x1b[3C", 3) &&
                    Sends("cub", "\x1b[3D", 3);
  f.backspace = Sends("cub1", "\b");
  return f;
}

// A NUL, then the scan code: 72 gives the bytes 00 48. The count constructor is needed, as a "\0"
// literal would make an empty string.
std::string Extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

}  // namespace

TerminalCapabilities ReadTerminalCapabilities(int fd) { return ReadTerminalCapabilities(fd, std::getenv("TERM")); }

TerminalCapabilities ReadTerminalCapabilities(int fd, const char* term) {
  TerminalCapabilities caps;
  int error = 0;
  // Passing &error keeps setupterm from printing a message and ending the program when it fails; 1
  // means the entry was found.
  bool known = term != nullptr && *term != '\0' && setupterm(term, fd, &error) == OK && error == 1;
  if (known) {
    caps.enterScreen = StringCapability("smcup");
    caps.leaveScreen = StringCapability("rmcup");
    caps.hideCursor = StringCapability("civis");
    caps.showCursor = StringCapability("cnorm");
    caps.cursorAddress = !StringCapability("cup").empty();
    caps.lineDrawing = {StringCapability("acsc"), StringCapability("smacs"), StringCapability("rmacs"),
                        StringCapability("enacs")};
    int colors = tigetnum("colors");
    // tigetnum is negative for an absent or non-numeric capability, which becomes 0, no colours.
    caps.colors = colors > 0 ? colors : 0;
    caps.frame = ReadFrameCapabilities();
    static constexpr struct {
      const char* name;
      int scan;
    } kKeys[] = {
        {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"khome", 71},
        {"kend", 79},  {"kpp", 73},   {"knp", 81},   {"kich1", 82}, {"kdch1", 83},
        {"kcbt", 15},  {"kf1", 59},   {"kf2", 60},   {"kf3", 61},   {"kf4", 62},
        {"kf5", 63},   {"kf6", 64},   {"kf7", 65},   {"kf8", 66},   {"kf9", 67},
        {"kf10", 68},  {"kf11", 133}, {"kf12", 134},
    };
    for (const auto& key : kKeys) {
      std::string s = StringCapability(key.name);
      if (!s.empty()) caps.keys.emplace_back(std::move(s), Extended(key.scan));
    }
    del_curterm(cur_term);
  } else if (term != nullptr && std::strcmp(term, "dumb") == 0) {
    caps.cursorAddress = false;  // even where the entry is not installed
  } else if (term != nullptr && *term != '\0') {
    caps.colors = 8;  // an unknown terminal: assume the ANSI basics
  }
  // Reached from every branch, so a known entry lacking civis or cnorm gets these too.
  if (caps.hideCursor.empty()) caps.hideCursor = "\x1b[?25l";
  if (caps.showCursor.empty()) caps.showCursor = "\x1b[?25h";
  return caps;
}

}  // namespace platform
