// A terminal of 24 rows shows the 25-row page by leaving out one row that
// holds nothing but blanks in one colour, so that every row with content is
// seen. Pure, so the choice can be tested with pages alone.
#pragma once

#include "platform/console.h"

namespace platform {

struct RowFold {
  int leftOut = -1;  // the page row not shown; -1 when every row has content

  // The page row shown on terminal row r (0..23). Without a row to leave
  // out, the first 24 rows are shown.
  int PageRow(int shownRow) const { return leftOut >= 0 && shownRow >= leftOut ? shownRow + 1 : shownRow; }
};

// True when the page row holds nothing but blanks in one colour.
bool RowIsBlank(const TextPage& page, int row);

// The row to leave out: the lowest blank row that has a blank row of the same
// colour beside it (the gap between two parts of the screen stays visible),
// else the lowest blank row. The same page always gives the same choice.
RowFold FoldTo24Rows(const TextPage& page);

// The page as the 24-row terminal shows it: rows 0..23 are the shown rows,
// row 24 is blank.
TextPage FoldedPage(const TextPage& page, const RowFold& fold);

}  // namespace platform
