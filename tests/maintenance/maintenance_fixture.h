// A started framework with the application's variables declared and an empty
// lesson, for driving the maintenance functions through the headless console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"

class MaintenanceTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
    DeclareApplicationVariables();
    gLesson = LessonState{};
    ResetLesson();
  }

  // Appends entries as a loaded lesson holds them (texts as given, boxes b1, b2).
  void Load(const std::vector<std::string>& texts, std::int16_t b1 = 2, std::int16_t b2 = 2) {
    for (const std::string& t : texts) StoreEntry(VocEntry{b1, b2, t});
  }

  // The entry texts in table order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 1; i <= gLesson.VocCount; ++i) texts.push_back(gLesson.VocTable[i].Meanings);
    return texts;
  }

  // The sum of the entry blocks, which the heap account must hold.
  std::int64_t EntryBytes() const {
    std::int64_t sum = 0;
    for (int i = 1; i <= gLesson.VocCount; ++i) sum += EntryBlockSize(gLesson.VocTable[i].Meanings);
    return sum;
  }

  std::int64_t Taken() { return console.Memory().Taken(); }

  // True when the visible page shows the text (UTF-8) somewhere.
  testing::AssertionResult Shows(std::string_view utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }

  // Types text into the field under the cursor after blanking it (Ctrl+Y).
  void Retype(std::string_view utf8) {
    console.Key(25);
    console.TypeUtf8(utf8);
  }
};
