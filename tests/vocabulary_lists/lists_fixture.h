// A started framework with the box question's variable and an empty lesson, on
// a console that keeps a copy of every screen the user saw when a key was read.
//
// The list generator polls for ESC while it prints; on the plain headless
// console that poll would take the key meant for the next prompt. Here no key
// is ever waiting for a poll, so every scripted key answers a prompt.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/support/prompt_console.h"
#include "tests/support/screen_check.h"

class ListsTest : public ::testing::Test {
 protected:
  PromptConsole console;

  void SetUp() override {
    platform::SetCurrent(&console);
    StartFrameworkModules({});
    StartModules("", "");
    V_DEFINE("edit_n2|N2]");
    V_DEFINE(kLessonInfoVariables);
    gLesson.VocCount = 0;  // the entries of an earlier test were booked on another console
    ResetLesson();
  }
  void TearDown() override { platform::SetCurrent(nullptr); }

  static void AddPair(std::string_view meanings, std::int16_t box1 = 2, std::int16_t box2 = 2) {
    StoreEntry(VocEntry{box1, box2, std::string(meanings)});
  }
  // The box question answered with this number ("" for every box).
  void ChooseBox(std::string_view box) {
    console.Type(box);
    console.Key(13);
  }
  std::string Screen() const { return console.ScreenUtf8(); }
  testing::AssertionResult ScreenHas(std::string_view utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }
  testing::AssertionResult SawScreenWith(std::string_view utf8) const {
    return testing_support::AnyScreenContains(console.screensAtWait, utf8);
  }
  // The attribute a colour-scheme row gives.
  static std::uint8_t RoleAttr(int role) {
    SetColor(role);
    return gDisplay.attr;
  }
};
