#include "platform/terminal_capabilities.h"

#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <term.h>

namespace platform {
namespace {

// A string capability without its padding marks ("$<5>"), which only matter
// on real serial terminals; empty when the entry has none.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string s;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    s += *p;
  }
  return s;
}

std::string Extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

}  // namespace

TerminalCapabilities ReadTerminalCapabilities(int fd) {
  TerminalCapabilities caps;
  int error = 0;
  const char* term = std::getenv("TERM");
  bool known = term != nullptr && *term != '\0' && setupterm(term, fd, &error) == OK && error == 1;
  if (known) {
    caps.enterScreen = StringCapability("smcup");
    caps.leaveScreen = StringCapability("rmcup");
    caps.hideCursor = StringCapability("civis");
    caps.showCursor = StringCapability("cnorm");
    int colors = tigetnum("colors");
    caps.colors = colors > 0 ? colors : 0;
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
  } else if (term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0) {
    caps.colors = 8;  // an unknown terminal: assume the ANSI basics
  }
  if (caps.hideCursor.empty()) caps.hideCursor = "\x1b[?25l";
  if (caps.showCursor.empty()) caps.showCursor = "\x1b[?25h";
  return caps;
}

}  // namespace platform
