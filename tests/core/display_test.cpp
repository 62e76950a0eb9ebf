/*
 * Exercises text output, colours and the cursor on a test console. Start chooses DisplayMode and
 * ColorOn from the video mode and the command line; the output functions then work on the shared
 * gDisplay, which holds the position, the attribute and the buffer written to. In the direct modes
 * characters land in the console's cells, in mode 0 escape sequences go to its output. Rows and
 * columns count from 0, up to 24 and 79.
 */
#include "framework/core/display.h"

#include <gtest/gtest.h>

#include "framework/core/colors.h"
#include "platform/errors.h"
#include "tests/support/framework_fixture.h"

using DisplayTest = FrameworkTest;

TEST_F(DisplayTest, WriteAtWrapsIntoTheNextRowAndKeepsTheCursor) {
  Start();
  SetColorPair(14, 1);
  WriteAt(3, 78, "abc");
  EXPECT_EQ(console.CharAt(3, 78), 'a');
  EXPECT_EQ(console.CharAt(3, 79), 'b');
  EXPECT_EQ(console.CharAt(4, 0), 'c');
  EXPECT_EQ(console.AttrAt(4, 0), 0x1E);
  // The cursor is left where the text began, not behind it.
  EXPECT_EQ(gDisplay.row, 3);
  EXPECT_EQ(gDisplay.col, 78);
  WriteAt(24, 78, "xyz");  // nothing lands beyond the last cell
  EXPECT_EQ(console.CharAt(24, 79), 'y');
  // Even an empty text moves the cursor.
  WriteAt(5, 5, "");
  EXPECT_EQ(gDisplay.row, 5);
  EXPECT_EQ(gDisplay.col, 5);
}

TEST_F(DisplayTest, ConsoleOutScrollsAndHandlesLineEnds) {
  Start();
  // Writing into the last cell scrolls at once: the "x" put in row 24 is found in row 23, and the
  // cursor waits at the start of the new last row.
  GotoRowCol(24, 79);
  ConsoleWrite("x");
  EXPECT_EQ(console.CharAt(23, 79), 'x');
  EXPECT_EQ(gDisplay.row, 24);
  EXPECT_EQ(gDisplay.col, 0);
  ConsoleWrite("y");
  EXPECT_EQ(console.CharAt(24, 0), 'y');

  GotoRowCol(5, 10);
  // The two line ends act the other way round from what is usual: "\n" only goes back to column 0,
  // "\r" goes on to the next row.
  ConsoleWrite("\n");
  EXPECT_EQ(gDisplay.row, 5);
  EXPECT_EQ(gDisplay.col, 0);
  GotoRowCol(5, 10);
  ConsoleWrite("\r");
  EXPECT_EQ(gDisplay.row, 6);
  EXPECT_EQ(gDisplay.col, 0);
  ConsoleWriteLn("ab");
  EXPECT_EQ(console.CharAt(6, 0), 'a');
  EXPECT_EQ(gDisplay.row, 7);
  EXPECT_EQ(gDisplay.col, 0);
}

TEST_F(DisplayTest, MonochromeReductionAndColourPairs) {
  Start({"MONO"});
  EXPECT_FALSE(gDisplay.ColorOn);
  // Without colour a pair is reduced to three attributes: equal colours give 0x00, which is
  // invisible, background 7 gives inverse 0x70, and 14 on 1 is plain 0x07.
  SetColorPair(14, 1);
  EXPECT_EQ(gDisplay.attr, 0x07);
  SetColorPair(3, 3);
  EXPECT_EQ(gDisplay.attr, 0x00);
  SetColorPair(1, 7);
  EXPECT_EQ(gDisplay.attr, 0x70);
}

TEST_F(DisplayTest, CommandLineWordsChooseTheMode) {
  // MONO and COLOR change only ColorOn, while BW80, MO80 and CO80 choose the mode. The slash is
  // optional and case doesn't matter.
  struct Case {
    std::vector<std::string> args;
    int videoMode;
    int mode;
    bool color;
  } cases[] = {
      {{}, 3, 2, true},          {{}, 7, 1, false},         {{"/mono"}, 3, 2, false},
      {{"mono"}, 3, 2, false},   {{"BW80"}, 3, 1, false},   {{"MO80", "COLOR"}, 3, 1, true},
      {{"CO80"}, 7, 2, true},    {{"/Color"}, 7, 1, true},
  };
  for (const Case& c : cases) {
    console.videoMode = c.videoMode;
    Start(c.args);
    EXPECT_EQ(gDisplay.DisplayMode, c.mode) << c.args.size();
    EXPECT_EQ(gDisplay.ColorOn, c.color) << c.args.size();
  }
}

TEST_F(DisplayTest, SharedBiosVectorsLeaveAnsiModeAndTheCursorAlone) {
  console.biosVectorsShared = true;
  // A shape unlike the 0x20 that a normal Start sets, so that an untouched cursor can be told from
  // a changed one.
  console.SetCursorShape(1, 2);
  console.Key(13);  // the key the display check waits for
  EXPECT_THROW(Start(), platform::ProgramExit);
  EXPECT_EQ(gDisplay.DisplayMode, 0);
  EXPECT_TRUE(gDisplay.BiosIncompatible);
  EXPECT_EQ(console.CursorStart(), 1);
  EXPECT_EQ(console.CursorEnd(), 2);
}

TEST_F(DisplayTest, AnsiModeSendsEscapeSequences) {
  Start({"MO80"});  // start in a direct mode, then look at mode 0 by hand
  gDisplay.DisplayMode = 0;
  gDisplay.ColorOn = true;
  // Mode 0 keeps its copy of the screen in the shadow buffer, so the buffer has to be switched
  // along with the mode.
  gDisplay.ScreenBuffer = gDisplay.ShadowBuffer.data();
  console.ClearOutput();
  SetColorPair(14, 1);
  // ANSI numbers colours with red and blue exchanged: the low three bits of 14 are 6, which
  // becomes 3, and 1 becomes 4.
  EXPECT_EQ(console.Output(), "\x1b[33;44m");
  EXPECT_EQ(gDisplay.fg, 3);
  EXPECT_EQ(gDisplay.bg, 4);
  console.ClearOutput();
  WriteAt(2, 3, "hi");
  // ANSI positions count from 1, so row 2, column 3 is sent as 3;4. The second sequence puts the
  // cursor back to the start of the text.
  EXPECT_EQ(console.Output(), "\x1b[3;4fhi\x1b[3;4f");
  // Two bytes per cell, the character first.
  EXPECT_EQ(gDisplay.ShadowBuffer[2 * (2 * 80 + 3)], 'h');
  console.ClearOutput();
  gDisplay.ColorOn = false;
  SetColorPair(3, 3);
  SetColorPair(7, 0);
  SetColorPair(0, 7);
  EXPECT_EQ(console.Output(), "\x1b[8m\x1b[0m\x1b[0;7m");
  console.ClearOutput();
  RestoreScreen();
  EXPECT_EQ(console.Output(), "\x1b[0m\x1b[2J");
}

TEST_F(DisplayTest, OffscreenPageIsShownInOneMove) {
  Start();
  BeginOffscreen();
  WriteAt(0, 0, "hidden");
  // Writes go to another buffer until ShowOffscreen, which also points ScreenBuffer back at page
  // 0.
  EXPECT_NE(console.CharAt(0, 0), 'h');
  ShowOffscreen();
  EXPECT_EQ(console.CharAt(0, 0), 'h');
  EXPECT_EQ(gDisplay.ScreenBuffer, console.Page(0).data());
}

TEST_F(DisplayTest, TitleScreenCentresTheTitle) {
  Start();
  TitleScreen(23, 22, "Speicherinfo:");
  // 13 characters centred in 80 columns start at (80 - 13) / 2 = 33.
  EXPECT_EQ(At(0, 33, 13), "Speicherinfo:");
  EXPECT_EQ(console.AttrAt(0, 0), 0x4F);
  EXPECT_EQ(console.AttrAt(1, 0), 0x07);
  EXPECT_EQ(gDisplay.row, 1);
}

TEST_F(DisplayTest, RestoreScreenBlanksAndRestoresTheCursorShape) {
  Start();
  // Bit 5 of the start line hides the cursor while the program runs.
  EXPECT_EQ(console.CursorStart(), 0x20);
  WriteAt(0, 0, "x");
  RestoreScreen();
  EXPECT_EQ(console.CharAt(0, 0), ' ');
  EXPECT_EQ(console.AttrAt(0, 0), 0x07);
  EXPECT_EQ(console.CursorStart(), 11);
  EXPECT_EQ(console.CursorEnd(), 12);
}
