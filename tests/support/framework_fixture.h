// A fresh framework on a headless console for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless_console.h"

class FrameworkTest : public ::testing::Test {
 protected:
  platform::HeadlessConsole console;

  void SetUp() override { platform::SetCurrent(&console); }
  void TearDown() override { platform::SetCurrent(nullptr); }

  // Runs the framework's start-up as the program does (module start code, then
  // StartModules with an empty name and banner), with these command-line words.
  void Start(const std::vector<std::string>& args = {});

  // Row r of the visible page as UTF-8.
  std::string Row(int r) const { return console.RowUtf8(r); }
  // n cells of row r from column c, as UTF-8.
  std::string At(int r, int c, int n) const;
  // The visible page, for failure messages.
  std::string Screen() const { return console.ScreenUtf8(); }
};
