/*
 * Wraps a long history message word by word and shows it in a message box under the caller's
 * title.
 */
#include "app/files/history_message.h"

#include "framework/core/windows.h"
#include "platform/cp437.h"

namespace {
constexpr std::size_t kLineWidth = 44;
}

std::string BrokenIntoLines(std::string_view text, std::size_t width) {
  std::string lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Runs of blanks yield empty words, which are skipped.
    if (word.empty()) continue;
    // The 1 is the joining blank. At width 10, "one two three" breaks before "three", since 7 + 1
    // + 5 is 13.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines += line + "\\";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines += line + "\\";
  return lines;
}

void ShowHistoryMessage(std::string_view title, std::string_view text) {
  ShowMessageAndWait(std::string(title) + "\\" + BrokenIntoLines(text, kLineWidth) +
                     "Bitte Taste drücken.\\"_cp);
}
