// A small program on the terminal console for the end-to-end tests and the
// benchmarks: it draws a known page, shows every key it reads and ends on "q".
//   terminal_demo [--log FILE] [--before TEXT]
// --before prints TEXT and waits for one key before anything is drawn.
// Keys: q ends, X throws an exception nobody catches, S overflows the stack,
// c shows the cursor, p shows a red picture until the next key, l writes a
// row 100 times over with a key poll after each.
// The console's frame clock is the demo's own: it stands still except for
// 10 ms after each poll of "l" and a second at the key "w" (a user reading
// the screen), so which polls send a frame does not depend on the machine's
// speed.
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal_console.h"
#include "platform/terminal_lifecycle.h"

namespace {

void Put(platform::Console& console, int row, int column, const std::string& cp437, std::uint8_t attr) {
  auto& page = console.Page(0);
  for (std::size_t i = 0; i < cp437.size() && column + static_cast<int>(i) < platform::kColumns; ++i) {
    int cell = row * platform::kColumns + column + static_cast<int>(i);
    page[2 * cell] = static_cast<std::uint8_t>(cp437[i]);
    page[2 * cell + 1] = attr;
  }
}

void DrawPage(platform::Console& console) {
  auto& page = console.Page(0);
  for (int cell = 0; cell < platform::kCells; ++cell) {
    page[2 * cell] = ' ';
    page[2 * cell + 1] = 0x2F;
  }
  Put(console, 0, 0, "Grüße aus dem Terminal: äöü ß § ☺"_cp, 0x2F);
  Put(console, 1, 0, "┌────────┐"_cp, 0x1E);
  Put(console, 2, 0, "│ Kasten │"_cp, 0x1E);
  Put(console, 3, 0, "└────────┘"_cp, 0x1E);
  Put(console, 24, 0, "Unterste Zeile"_cp, 0x70);
  Put(console, 24, 79, "#", 0x70);  // the last cell: once it shows, the whole page has come
}

// Recursion without end, as a runaway fault would have it; the limit only
// keeps the compiler from seeing that.
volatile int gDepthLimit = 1 << 30;

int Deep(int n) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(n);
  if (n >= gDepthLimit) return frame[0];
  return Deep(n + 1) + frame[0];
}

std::chrono::steady_clock::time_point gSteppedNow = std::chrono::steady_clock::time_point() +
                                                    std::chrono::hours(1);
std::chrono::steady_clock::time_point SteppedNow() { return gSteppedNow; }

std::string KeyText(int first, int second) {
  return first == 0 ? "0 " + std::to_string(second) : std::to_string(first);
}

int Run(int argc, char** argv) {
  std::string logPath, before;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--log") logPath = argv[i + 1];
    if (option == "--before") before = argv[i + 1];
  }
  platform::InstallTerminalSignalHandlers();
  platform::TerminalConsole console(&SteppedNow);
  platform::SetCurrent(&console);
  if (!before.empty()) {
    console.WriteOutput(platform::Utf8ToCp437(before) + "\r\n");
    console.ReadChar();
  }
  console.SetCursorShape(0x20, 0x20);
  DrawPage(console);
  console.Present();
  std::vector<std::uint8_t> red(64000, 1);
  std::vector<std::uint8_t> palette(768, 0);
  palette[3] = 63;
  int count = 0;
  bool picture = false;
  for (;;) {
    int first = console.ReadChar();
    int second = first == 0 ? console.ReadChar() : 0;
    ++count;
    std::string text = "Letzte Taste: " + KeyText(first, second);
    Put(console, 5, 0, text + std::string(40 - text.size(), ' '), 0x2F);
    Put(console, 6, 0, "Anzahl: " + std::to_string(count) + "   ", 0x2F);
    if (!logPath.empty()) std::ofstream(logPath, std::ios::app) << KeyText(first, second) << '\n';
    if (picture) {
      console.EndPicture();
      picture = false;
      continue;
    }
    if (first == 'q') break;
    if (first == 'X') throw std::runtime_error("a fault nobody catches");
    if (first == 'S') count += Deep(0);
    if (first == 'c') console.SetCursorShape(6, 7);
    if (first == 'w') gSteppedNow += std::chrono::seconds(1);
    if (first == 'l') {
      // Output that goes on for a while with key polls between, as a list's:
      // row 8 all in one digit, 100 times over.
      for (int i = 0; i < 100; ++i) {
        Put(console, 8, 0, std::string(platform::kColumns, static_cast<char>('0' + i % 10)), 0x1F);
        console.CharWaiting();
        gSteppedNow += std::chrono::milliseconds(10);
      }
      Put(console, 9, 0, "Ende der Ausgabe", 0x1F);
    }
    if (first == 'p' && console.CanShowPicture()) {
      console.BeginPicture(red.data(), palette.data());
      picture = true;
    }
  }
  console.Restore();
  return 0;
}

}  // namespace

// No handler around Run: an exception that escapes reaches std::terminate
// with the console still open, as an uncaught fault in the program would.
int main(int argc, char** argv) { return Run(argc, argv); }
