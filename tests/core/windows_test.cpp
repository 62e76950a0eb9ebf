#include "framework/core/windows.h"

#include <gtest/gtest.h>

#include "framework/core/display.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"

using WindowsTest = FrameworkTest;

TEST_F(WindowsTest, MessageBoxGeometry) {
  Start();
  MessageBox(0, 0, 0, "\\Keine Datei gefunden!\\Bitte Taste drücken.\\"_cp);
  // width 25 at column 27, height 5 at row 9: frame row 9, lines at rows 11 and 13.
  EXPECT_EQ(At(9, 27, 26), "▄" + std::string(25, ' ')) << Screen();
  EXPECT_EQ(At(11, 30, 21), "Keine Datei gefunden!");
  EXPECT_EQ(At(13, 30, 20), "Bitte Taste drücken.");
  EXPECT_EQ(console.CharAt(15, 27), 0xDF);
  EXPECT_EQ(console.CharAt(15, 51), 0xDF);
  EXPECT_EQ(console.CharAt(15, 52), ' ');
  EXPECT_EQ(console.CharAt(16, 27), ' ');
  EXPECT_EQ(console.AttrAt(11, 30), 0x70);

  Start();
  MessageBox(0, 0, 0, "Fileselectbox:\\Nicht genug freier Speicher!\\");
  EXPECT_EQ(At(10, 24, 1), "▄");
  EXPECT_EQ(At(10, 25, 32), "         Fileselectbox:         ");
  EXPECT_EQ(At(12, 27, 28), "Nicht genug freier Speicher!");
  EXPECT_EQ(console.AttrAt(10, 25), 0x4F);
}

TEST_F(WindowsTest, TooFewPartsDrawNothing) {
  Start();
  const platform::TextPage before = console.Page(0);
  MessageBox(0, 0, 0, "Titel\\Zeile");
  MessageBox(0, 0, 0, "nichts");
  EXPECT_EQ(console.Page(0), before);
}

TEST_F(WindowsTest, DefaultWindowSize) {
  Start();
  DrawWindow(0, 0, 0, 0, 0, "Titel!");
  // interior 10 x 1 at column 35, row 11
  EXPECT_EQ(console.CharAt(11, 35), 0xDC);
  EXPECT_EQ(At(11, 36, 10), "  Titel!  ");
  EXPECT_EQ(console.CharAt(12, 35), 0xDB);
  EXPECT_EQ(console.CharAt(13, 35), 0xDF);
  EXPECT_EQ(console.CharAt(13, 44), 0xDF);
  EXPECT_EQ(console.CharAt(13, 45), ' ');
  EXPECT_EQ(gDisplay.attr, 0x70);
}

TEST_F(WindowsTest, MonochromeStyle) {
  Start({"MONO"});
  DrawWindow(5, 2, 20, 2, 0, "Titel!");
  EXPECT_EQ(At(2, 5, 22), "╔══════ Titel! ══════╗");
  EXPECT_EQ(At(3, 5, 22), "║" + std::string(20, ' ') + "║");
  EXPECT_EQ(At(5, 5, 22), "╚════════════════════╝");
}

TEST_F(WindowsTest, WindowsBeyondTheScreenAreClipped) {
  Start();
  DrawWindow(75, 22, 20, 5, 0, "Breit");
  // Nothing wrapped into the next row's start, nothing written past the last cell.
  EXPECT_EQ(console.CharAt(23, 0), ' ');
  EXPECT_EQ(console.AttrAt(23, 0), 0x2F);
  EXPECT_EQ(console.CharAt(23, 75), 0xDB);
  EXPECT_EQ(console.AttrAt(23, 79), 0x70);
}

// A line as wide as a message box may have keeps the box and its frame on the
// screen: the double frame of monochrome, and the grey inside in colour.
TEST_F(WindowsTest, TheWidestMessageLineKeepsItsFrameOnTheScreen) {
  const std::string text = "Titel:\\" + std::string(kMessageTextWidth, 'x') + "\\";
  const int width = kMessageTextWidth + 4, col = (80 - width) / 2;  // rows 10 to 14
  ASSERT_LE(col + width + 1, 79);
  Start({"MONO"});
  MessageBox(0, 0, 0, text);
  EXPECT_EQ(console.CharAt(10, col), 0xC9) << Screen();
  EXPECT_EQ(console.CharAt(10, col + width + 1), 0xBB) << Screen();
  EXPECT_EQ(console.CharAt(12, col + width + 1), 0xBA) << Screen();
  EXPECT_EQ(console.CharAt(14, col + width + 1), 0xBC) << Screen();
  EXPECT_EQ(console.CharAt(12, col + 3 + kMessageTextWidth - 1), 'x');

  Start();
  MessageBox(0, 0, 0, text);
  EXPECT_EQ(console.AttrAt(12, col + width), 0x70) << Screen();
}
