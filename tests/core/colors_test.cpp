/*
 * Checks how screen colours are read from a .VID file at startup and become text attributes.
 * ColorFile builds the bytes of such a file, a test writes them under the program's name, and
 * Start loads them; the result is read back from the cells of the test console. An attribute holds
 * the background in its high four bits and the foreground in the low ones, so 14 on 1 is 0x1E.
 * Without a usable file the screen is 0x2F, white on green.
 */
#include "framework/core/colors.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// 29 bytes with the closing \x1a; the wrong-header case below relies on that length when it cuts
// the header off.
const std::string kHeader = "Varo VELTOR Bildschirmfarben\x1a";

// A colour file whose every row is the same pair in all three columns.
std::string ColorFile(std::uint8_t fg, std::uint8_t bg, std::size_t tableBytes = 1495) {
  std::string table;
  for (int i = 0; i < 65; ++i) {
    // A row has 23 bytes: a length byte, room for 16 characters of name, then three pairs of
    // foreground and background from offset 17. 65 rows make the 1495 bytes of a full table.
    std::string row(23, '\0');
    row[0] = 4;
    std::memcpy(&row[1], "Test", 4);
    for (int k = 17; k < 23; k += 2) {
      row[k] = static_cast<char>(fg);
      row[k + 1] = static_cast<char>(bg);
    }
    table += row;
  }
  // A smaller tableBytes cuts the file inside a row: 1000 leaves 43 whole rows and 11 bytes of the
  // next.
  return kHeader + table.substr(0, tableBytes);
}

class ColorFileTest : public FrameworkTest {
 protected:
  testing_support::TempDir dir;
};

}  // namespace

TEST_F(ColorFileTest, WithoutAFileTheFirstScreenIsWhiteOnGreen) {
  Start();
  EXPECT_EQ(gStartup.ProgramName, "VELTOR");
  EXPECT_EQ(console.AttrAt(0, 0), 0x2F);
  EXPECT_EQ(console.AttrAt(24, 79), 0x2F);
  EXPECT_EQ(ColorRowName(1), "Untergrund grün "_cp);
  EXPECT_EQ(ColorRowName(50), "UNUSED");
}

TEST_F(ColorFileTest, FileCases) {
  struct Case {
    const char* what;
    std::string bytes;
    std::uint8_t expectedAttr;
  } cases[] = {
      {"good file", ColorFile(14, 1), 0x1E},
      {"wrong header", "Varo VELTOR Bildschirmfarbe!\x1a" + ColorFile(14, 1).substr(29), 0x2F},
      {"truncated table", ColorFile(14, 1, 1000), 0x2F},
      {"longer file", ColorFile(14, 1) + std::string(100, '\x33'), 0x1E},
      {"values above 15 use their low bits", ColorFile(0x1E, 0x21), 0x1E},
  };
  // Start runs again for each file, so 0x2F after the good file's 0x1E also shows that a rejected
  // file brings back the defaults and doesn't keep the colours loaded before.
  for (const Case& c : cases) {
    testing_support::WriteFile("VELTOR.VID", c.bytes);
    Start();
    EXPECT_EQ(console.AttrAt(10, 10), c.expectedAttr) << c.what;
  }
}

TEST_F(ColorFileTest, ProgramNameChoosesTheFileCaseInsensitively) {
  // The file name is in lower case while the program name becomes "ABC", so the file must be found
  // whatever the case of its letters.
  testing_support::WriteFile("abc.vid", ColorFile(14, 1));
  Start({"/name:abc"});
  EXPECT_EQ(gStartup.ProgramName, "ABC");
  EXPECT_EQ(console.AttrAt(0, 0), 0x1E);
}

TEST_F(ColorFileTest, RowTwentyFourInEachMode) {
  Start();
  SetColor(24);
  EXPECT_EQ(gDisplay.attr, 0x0A);  // light green on black, direct colour
  gDisplay.DisplayMode = 1;
  SetColor(24);
  EXPECT_EQ(gDisplay.attr, 0x0F);  // white on black, the other colour cases
  gDisplay.ColorOn = false;
  SetColor(24);
  EXPECT_EQ(gDisplay.attr, 0x07);  // normal, not inverse
}
