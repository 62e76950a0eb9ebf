/*
 * Checks how a 25-row text page is cut down to 24 rows: which row FoldTo24Rows gives up, and how
 * rows move once one is gone. PageOf lets a test spell out a page as a string of 25 letters. The
 * second test sets RowFold by hand, so a wrong choice of row cannot hide a wrong shift.
 */
#include "platform/row_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A page from one letter a row: T text, g and b blanks on green or blue (the
// foreground varying), 0 and f the cells 00h and FFh on green, m blanks half
// green and half blue.
TextPage PageOf(const std::string& rows) {
  TextPage page{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      std::uint8_t ch = ' ', attr = static_cast<std::uint8_t>(0x20 | (c % 16));
      switch (rows[static_cast<std::size_t>(r)]) {
        case 'T': ch = static_cast<std::uint8_t>('A' + r); break;
        case 'b': attr = 0x1F; break;
        case '0': ch = 0x00; break;
        case 'f': ch = 0xFF; break;
        case 'm': attr = c < 40 ? 0x2F : 0x1F; break;
        default: break;
      }
      page[2 * (r * kColumns + c)] = ch;
      page[2 * (r * kColumns + c) + 1] = attr;
    }
  return page;
}

// A row is best given up where a blank neighbour on the same background stays behind. With blanks
// at 10, 11 and 20 the answer is 11, though 20 is lower; with lone blanks at 5 and 15 it is 15.
TEST(RowFold, LeavesOutTheLowestBlankRowThatKeepsAGapElseTheLowestBlankRow) {
  struct Case {
    const char* what;
    std::string rows;  // 25 letters, row 0 first
    int leftOut;
  } cases[] = {
      {"a main menu: blank rows above and below", "gggTTTTTTTTTTTTTTTTTTTggg", 24},
      {"a key line at the bottom, a gap of two", "TTTTTTTTTTggTTTTTTTTgTTTT", 11},
      {"single blank rows only", "TTTTTgTTTTTTTTTbTTTTTTTTT", 15},
      {"neighbours in two colours are no gap", "TTTTTTTTTTTTbgTTTTTTTTTTT", 13},
      {"a row in two colours is not blank", "TTTgTTTTTTTTTTTTTTTTTTTTm", 3},
      {"cells 00h and FFh are blanks", "TTTTTTTTTTTTTTTTTTTTTT0fT", 23},
      {"every row has content", "TTTTTTTTTTTTTTTTTTTTTTTTT", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldTo24Rows(PageOf(c.rows)).leftOut, c.leftOut) << c.what;
}

TEST(RowFold, ShownRowsSkipTheLeftOutRow) {
  for (int leftOut : {-1, 0, 11, 24}) {
    TextPage page = PageOf("TTTTTTTTTTTTTTTTTTTTTTTTT");
    RowFold fold{leftOut};
    TextPage shown = FoldedPage(page, fold);
    for (int r = 0; r < kRows - 1; ++r) {
      // With 11 left out, shown row 10 is page row 10, but shown row 11 is page row 12, which
      // holds 'M'. With -1 nothing shifts and page row 24 drops off the end.
      int expected = leftOut >= 0 && r >= leftOut ? r + 1 : r;
      EXPECT_EQ(fold.PageRow(r), expected) << leftOut << " " << r;
      EXPECT_EQ(shown[2 * r * kColumns], 'A' + expected) << leftOut << " " << r;
      EXPECT_EQ(shown[2 * r * kColumns + 1], page[2 * expected * kColumns + 1]) << leftOut << " " << r;
    }
    EXPECT_TRUE(RowIsBlank(shown, kRows - 1));
  }
}

}  // namespace
}  // namespace platform
