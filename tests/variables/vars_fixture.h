// A started framework with a fixed start day, and a way to catch the
// registry's fatal stop.
#pragma once

#include <functional>
#include <string>

#include "framework/core/display.h"
#include "framework/core/text.h"
#include "platform/errors.h"
#include "tests/support/framework_fixture.h"

class VarsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    console.SetDate({2024, 6, 15});
    Start();
  }

  // Runs f, which must end the program with a registry error: the message on
  // the bottom row, one key read, exit code 0. Returns the bottom row.
  std::string FatalLine(const std::function<void()>& f) {
    WriteAt(24, 0, Spaces(80));
    console.Key(13);
    try {
      f();
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
      EXPECT_EQ(console.KeysLeft(), 0u) << "the stop waits for a key";
      std::string row = Row(24);
      return row.erase(row.find_last_not_of(' ') + 1);
    }
    ADD_FAILURE() << "expected a fatal registry error";
    return {};
  }
};
