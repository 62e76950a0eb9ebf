// A started framework with the trainer's variables, the question lists and an
// empty lesson, and the key sequences of a learning run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/learning/learning_run.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/core/keyboard.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"

class LearningTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
    DeclareApplicationVariables();
    std::int16_t status = -1;
    AllocQuestionLists(status);
    ASSERT_EQ(status, 0);
    gLesson.VocCount = 0;  // the entries of an earlier test were booked on another console
    ResetLesson();
    SeedLearningRandom(1);
  }

  static void AddPair(std::string_view meanings, std::int16_t box1 = 2, std::int16_t box2 = 2) {
    StoreEntry(VocEntry{box1, box2, std::string(meanings)});
  }
  static const VocEntry& Entry(int number) { return gLesson.VocTable[static_cast<std::size_t>(number)]; }

  // The box question: the number typed ("" for all boxes), then Enter.
  void ChooseBox(std::string_view box) {
    console.Type(box);
    console.Key(key::Enter);
  }
  // One answer line typed and ended with Enter.
  void Answer(std::string_view cp437) {
    console.Type(cp437);
    console.Key(key::Enter);
  }
  // After a wrong attempt: a key for the "Falsch" message, N, a key after the
  // solution.
  void GiveUp() {
    console.Key(' ');
    console.Type("N");
    console.Key(' ');
  }
  // After a wrong attempt: a key for the "Falsch" message, then J.
  void Retry() {
    console.Key(' ');
    console.Type("J");
  }
  // The key that closes the short result.
  void CloseResult() { console.Key(' '); }

  testing::AssertionResult ScreenHas(std::string_view utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }
};
