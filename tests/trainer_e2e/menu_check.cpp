// Starts a trainer program on an 80 x 25 pseudo-terminal in the current
// directory, passes the splash picture when one is shown, waits for the main
// menu and leaves it with "0". For checking a built or unpacked program from a
// script; exit status 0 when all went so, else 1 with the screen on stderr.
//
//   trainer_menu_check PROGRAM [WORD ...]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tests/platform/pty_screen.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: trainer_menu_check PROGRAM [WORD ...]\n");
    return 2;
  }
  try {
    vt_test::PtyScreen pty({.argv = std::vector<std::string>(argv + 1, argv + argc), .env = {}, .workingDir = {}});
    const auto menuOrPicture = [](const vt_test::VirtualScreen& s) {
      return s.Text().find("<0> Programm beenden") != std::string::npos || s.CellText(0, 0) == "▀";
    };
    bool menu = static_cast<bool>(pty.WaitUntil(menuOrPicture));
    if (menu && pty.Screen().CellText(0, 0) == "▀") {
      std::printf("splash picture shown\n");
      pty.Send(" ");
    }
    menu = menu && pty.WaitForText("<0> Programm beenden");
    if (menu) {
      std::printf("main menu shown\n");
      pty.Send("0");
    }
    const auto exit = pty.WaitExit();
    if (menu && exit == 0) return 0;
    std::fprintf(stderr, "%s: %s, exit %d\n%s\n", argv[1], menu ? "menu shown" : "no main menu",
                 exit ? *exit : -1, pty.Screen().Text().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
  }
  return 1;
}
