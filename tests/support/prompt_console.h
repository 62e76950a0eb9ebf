// A headless console for screens that poll for ESC while they print (the
// paged lists): a key counts as waiting only when the test typed it ahead
// during output; the other scripted keys answer the prompts. Every prompt
// wait keeps a copy of the screen the user saw.
#pragma once

#include <string>
#include <vector>

#include "platform/headless_console.h"

class PromptConsole : public platform::HeadlessConsole {
 public:
  int typedAhead = 0;
  std::vector<std::string> screensAtWait;

  void TypeAhead(int code) {
    Key(code);
    ++typedAhead;
  }
  bool CharWaiting() override {
    HeadlessConsole::CharWaiting();  // presents the screen, as a poll does
    return typedAhead > 0;
  }
  int ReadChar() override {
    if (typedAhead > 0)
      --typedAhead;
    else
      screensAtWait.push_back(ScreenUtf8());
    return HeadlessConsole::ReadChar();
  }
};
