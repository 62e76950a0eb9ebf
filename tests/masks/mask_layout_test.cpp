/*
 * Shows masks on the test console and checks the window they produce: size limits, centring,
 * colours, the frame in colour and MONO mode, and the box for errors. AddLine collects the lines;
 * the first Show, Display or Edit fixes width and position, so Row and Col are read after that
 * call. Screen positions count from 0, and Row is the title line, with the body starting one row
 * below even when the title is empty.
 */
#include <gtest/gtest.h>

#include "framework/core/colors.h"
#include "framework/core/text.h"
#include "tests/masks/mask_fixture.h"

namespace {

using LayoutTest = MaskTest;

TEST_F(LayoutTest, WidthAndHeightLimits) {
  mask().Open(0, 0, 0, "");
  mask().AddLine(std::string(80, 'x'));
  mask().Show();
  EXPECT_EQ(mask().Status, 0);

  mask().Open(0, 0, 0, "");
  // The colour change takes no room on the screen: ErrText says 81, the count of the x's alone.
  mask().AddLine("|#3]" + std::string(81, 'x'));
  mask().Show();
  EXPECT_EQ(mask().Status, -210);
  EXPECT_EQ(mask().ErrText, "81");

  mask().Open(0, 0, 0, "");
  for (int i = 0; i < 22; ++i) mask().AddLine("x");
  mask().Display();
  EXPECT_EQ(mask().Status, 0);

  mask().Open(0, 0, 0, "");
  for (int i = 0; i < 23; ++i) mask().AddLine("x");
  // The mask has no editable field either, so this also shows that the height is checked before
  // the start field.
  mask().Edit(0);
  EXPECT_EQ(mask().Status, -211);
  EXPECT_EQ(mask().ErrText, "23");
}

TEST_F(LayoutTest, BodyLinesArePaddedAndTheTitleCentred) {
  V_SET("edit_n4", 1, "42");
  mask().Open(0, 0, 0, "T |@edit_n4]");
  // The title gets (16 - 6) / 2 = 5 blanks on each side. The window starts at column (80 - 16) / 2
  // = 32 and, with three lines, at row (25 - 3) / 2 = 11.
  mask().AddLine("0123456789abcdef");  // 16 wide, the title 6
  mask().AddLine("x");
  mask().Show();
  ASSERT_EQ(mask().Status, 0);
  EXPECT_EQ(mask().WindowWidth, 16);
  EXPECT_EQ(mask().Col, 32);
  EXPECT_EQ(mask().Row, 11);
  EXPECT_EQ(mask().Lines[2].Text, "x" + Spaces(15));
  EXPECT_EQ(mask().Fields[1].Column, 8);  // 3 + the 5 blanks of the centring
  EXPECT_EQ(Cells(11, 32, 16), "     T   42     ");
}

TEST_F(LayoutTest, TitleStartingWithAColourIsCentredInThatColour) {
  // A colour at the very start of the title becomes the line's StartColor, so the centring blanks
  // in front of the text have it too. Of the five spare blanks two go left and three right.
  mask().Open(0, 0, 0, "|#12]Titel");
  mask().AddLine("0123456789");
  mask().Show();
  const int row = mask().Row, col = mask().Col;
  EXPECT_EQ(mask().Lines[0].StartColor, 12);
  EXPECT_EQ(Cells(row, col, 10), "  Titel   ");
  EXPECT_EQ(console.AttrAt(row, col), AttrOf(12));
  // The title's colour does not run on into the body.
  EXPECT_EQ(console.AttrAt(row + 1, col), AttrOf(7));
}

TEST_F(LayoutTest, ColourChangesSwitchTheColourWithinALine) {
  // Column first, then row: the title line is row 3 and the body line row 4, both from column 5.
  mask().Open(5, 3, 0, "");
  mask().AddLine("ab|#12]cd|#2]e");
  mask().Show();
  EXPECT_EQ(Cells(4, 5, 5), "abcde");
  EXPECT_EQ(console.AttrAt(4, 6), AttrOf(7));
  EXPECT_EQ(console.AttrAt(4, 7), AttrOf(12));
  EXPECT_EQ(console.AttrAt(4, 9), AttrOf(2));
}

class MonoLayoutTest : public MaskTest {
 protected:
  // SetUp passes args to Start, so the mode must be set in the constructor; in a test body it
  // would come too late.
  MonoLayoutTest() { args = {"MONO"}; }
};

TEST_F(MonoLayoutTest, DoubleFrameAroundTheTextArea) {
  // The window is 5 wide, like the title, and starts at (80 - 5) / 2 = 37. The top border shares
  // row 10 with the title, and the bottom border takes row 14, below the three body lines.
  mask().Open(0, 0, 0, "Hallo");
  mask().AddLine("eins");
  mask().AddLine("zwei");
  mask().AddLine("drei");
  mask().Show();
  ASSERT_EQ(mask().Status, 0);
  const int c = mask().Col;
  EXPECT_EQ(c, 37);
  EXPECT_EQ(Cells(10, c - 1, 7), "╔Hallo╗");
  EXPECT_EQ(Cells(11, c - 1, 7), "║eins ║");
  EXPECT_EQ(Cells(13, c - 1, 7), "║drei ║");
  EXPECT_EQ(Cells(14, c - 1, 7), "╚═════╝");
  EXPECT_EQ(console.AttrAt(14, c), AttrOf(7));
}

TEST_F(MonoLayoutTest, FullWidthWindowIsClippedAtTheScreenEdges) {
  mask().Open(0, 0, 0, "");
  mask().AddLine(std::string(80, 'x'));
  mask().Show();
  ASSERT_EQ(mask().Col, 0);
  const int r = mask().Row;
  // At width 80 the side borders would fall on columns -1 and 80, so they and the corners are left
  // out.
  EXPECT_EQ(Cells(r, 0, 80), std::string(80, ' '));
  EXPECT_EQ(Cells(r + 1, 0, 80), std::string(80, 'x'));
  std::string doubleLine;
  for (int i = 0; i < 80; ++i) doubleLine += "═";
  EXPECT_EQ(Cells(r + 2, 0, 80), doubleLine);
  // Rows follow each other in the page, so an unclipped cell at column -1 of row r would land
  // here.
  EXPECT_EQ(Cells(r - 1, 79, 1), " ") << "nothing spills into the row above";
  EXPECT_EQ(Cells(r + 3, 0, 1), " ") << "nothing spills into the row below";
}

TEST_F(MonoLayoutTest, WindowOf79HasItsRightBorderOnTheLastColumn) {
  mask().Open(0, 0, 0, "");
  // (80 - 79) / 2 is 0, so the left border is off the screen while the right one still has column
  // 79.
  mask().AddLine(std::string(79, 'y'));
  mask().Show();
  const int r = mask().Row;
  EXPECT_EQ(Cells(r, 0, 80), std::string(79, ' ') + "╗");
  EXPECT_EQ(Cells(r + 1, 0, 80), std::string(79, 'y') + "║");
  EXPECT_EQ(Cells(r + 2, 78, 2), "═╝");
  EXPECT_EQ(Cells(r - 1, 79, 1), " ") << "nothing spills into the row above";
}

TEST_F(LayoutTest, ColourFrameHasLeftColumnAndShadowBelow) {
  mask().Open(10, 5, 0, "Kopf");
  mask().AddLine("a");
  mask().AddLine("b");
  mask().Show();
  // The window covers columns 10 to 13; the frame's left edge is column 9 and its lower edge runs
  // from 9 to 12.
  EXPECT_EQ(Cells(5, 9, 6), "▄Kopf ");
  EXPECT_EQ(Cells(6, 9, 5), "█a   ");
  EXPECT_EQ(Cells(7, 9, 2), "█b");
  EXPECT_EQ(Cells(8, 9, 5), "▀▀▀▀ ");
  EXPECT_EQ(console.AttrAt(6, 9), AttrOf(4));
  EXPECT_EQ(console.AttrAt(5, 10), AttrOf(8));
}

TEST_F(LayoutTest, LayoutIsFixedAfterTheFirstShow) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("12345");
  mask().Show();
  const int row = mask().Row, col = mask().Col;
  // A line added after the layout is shown but not padded: its Text stays "x" where the layout
  // would have made it five wide.
  mask().AddLine("x");
  mask().Show();
  mask().Show();
  EXPECT_EQ(mask().Row, row);
  EXPECT_EQ(mask().Col, col);
  EXPECT_EQ(mask().Lines[1].Text, "12345");
  EXPECT_EQ(mask().Lines[2].Text, "x");
  EXPECT_EQ(Cells(row + 2, col, 1), "x");
}

TEST_F(LayoutTest, DisplayRefreshesOnlyTheValues) {
  V_SET("edit_s8", 1, "abcdefgh");
  mask().Open(0, 0, 0, "");
  // edit_s8 appears twice, 8 wide and cut to 3, so one V_SET changes both places.
  mask().AddLine(">|*1,2,12]|edit_s8]<|@3,edit_s8]|@edit_n4]");
  mask().Show();
  const int r = mask().Row + 1, c = mask().Col;
  EXPECT_EQ(Cells(r, c, 16), ">abcdefgh<abc   ");
  EXPECT_EQ(console.AttrAt(r, c), AttrOf(7));
  EXPECT_EQ(console.AttrAt(r, c + 1), AttrOf(12)) << "values in the field's done colour";
  // Overwrites the fixed > so that a redraw of the text would be noticed: Display must leave the #
  // and write the values.
  WriteAt(r, c, "#");
  V_SET("edit_s8", 1, "neu");
  V_SET("edit_n4", 1, "7");
  mask().Display();
  EXPECT_EQ(Cells(r, c, 17), "#neu     <neu   7");
}

TEST_F(LayoutTest, ShowErrorPutsTheDetailIntoTheMessage) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|nosuch]");
  // Queued first because ShowError waits for a key.
  console.Key(13);
  mask().ShowError();
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The message box as it stood while the key was awaited: title, then one
  // line every second row.
  int first = -1;
  for (int r = 0; r < 25 && first < 0; ++r)
    if (PresentedRow(r).find("Maskengenerator:") != std::string::npos) first = r;
  // Stops here if the text was not found, as first would still be -1 and the rows counted from it
  // meaningless.
  ASSERT_GT(first, 0);
  EXPECT_NE(PresentedRow(first - 2).find("Fehlermeldung:"), std::string::npos);
  EXPECT_NE(PresentedRow(first + 2).find("Variable nicht definiert"), std::string::npos);
  EXPECT_NE(PresentedRow(first + 4).find("'nosuch'"), std::string::npos);
  EXPECT_NE(PresentedRow(first + 6).find("Bitte Taste drücken!"), std::string::npos);
  EXPECT_EQ(Trimmed(Row(12)), "") << "the screen is cleared after the key";
}

TEST_F(LayoutTest, ShowErrorWithoutAnErrorShowsNothing) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("ok");
  mask().ShowError();  // would throw ScriptExhausted if it waited for a key
  EXPECT_EQ(Trimmed(Row(12)), "");
}

}  // namespace
