// A started framework with the program's one mask and a few variables.
#pragma once

#include <string>

#include "framework/core/display.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"

class MaskTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start(args);
    V_DEFINE("edit_n4|N4],edit_s32|S32[3],edit_s8|S8],edit_s1|S1[6],f_a|S5],f_b|S5],f_c|S5],f_d|S5]");
  }

  Mask& mask() { return TheMask(); }

  // The screen attribute of a colour-scheme row in the current display mode.
  static int AttrOf(int colorRow) {
    const std::uint8_t saved = gDisplay.attr;
    SetColor(colorRow);
    const int attr = gDisplay.attr;
    gDisplay.attr = saved;
    return attr;
  }

  // Columns c0 .. c0 + n - 1 of row r as UTF-8.
  std::string Cells(int r, int c0, int n) const {
    std::string cp;
    for (int c = c0; c < c0 + n; ++c) cp += static_cast<char>(console.CharAt(r, c));
    return platform::Cp437ToUtf8(cp);
  }

  // Row r of the page as it was when the program last waited for a key.
  std::string PresentedRow(int r) const {
    const platform::TextPage& page = console.Presented();
    std::string cp;
    for (int c = 0; c < 80; ++c) cp += static_cast<char>(page[static_cast<std::size_t>(2 * (r * 80 + c))]);
    return platform::Cp437ToUtf8(cp);
  }

  std::vector<std::string> args;
};
