#include "app/text_difference.h"

#include <algorithm>

TextDifference DifferenceBetween(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  // d[i][j]: edits from the first i characters of a to the first j of b.
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && change == 1)
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }

  TextDifference diff;
  diff.edits = d[n][m];
  diff.differsInFirst.assign(n, false);
  diff.differsInSecond.assign(m, false);
  // Back along one cheapest way; a kept character is preferred, so that only
  // what really changed is flagged.
  std::size_t i = n, j = m;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && a[i - 1] == b[j - 1] && d[i][j] == d[i - 1][j - 1]) {
      --i, --j;
    } else if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] &&
               d[i][j] == d[i - 2][j - 2] + 1) {
      diff.differsInFirst[i - 1] = diff.differsInFirst[i - 2] = true;
      diff.differsInSecond[j - 1] = diff.differsInSecond[j - 2] = true;
      i -= 2, j -= 2;
    } else if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + 1) {
      diff.differsInFirst[--i] = true;
      diff.differsInSecond[--j] = true;
    } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
      diff.differsInFirst[--i] = true;
    } else {
      diff.differsInSecond[--j] = true;
    }
  }
  return diff;
}
