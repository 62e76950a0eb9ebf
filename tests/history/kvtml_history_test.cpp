/*
 * Checks how moments become ISO texts and back, and how a pair's practice figures are drawn from
 * its answers. The last test joins the two: a date is parsed, recorded as an imported answer, read
 * back through PracticeOf and then used to decide when the pair is due.
 */
#include "app/history/kvtml_history.h"

#include <gtest/gtest.h>

#include "app/history/due_reviews.h"
#include "tests/history/history_fixture.h"

namespace {

using history_test::Answer;

TEST(KvtmlHistoryTest, DatesAreWrittenInUtc) {
  const std::pair<history::Seconds, const char*> cases[] = {
      {0, "1970-01-01T00:00:00"},
      {-1, "1969-12-31T23:59:59"},
      {951782400, "2000-02-29T00:00:00"},
      {1798196096, "2026-12-25T10:54:56"},
  };
  for (const auto& [t, text] : cases) {
    EXPECT_EQ(history::IsoDateTime(t), text);
    // The written text carries no zone, so this round trip holds only because such a text is read
    // as UTC.
    EXPECT_EQ(history::ParseIsoDateTime(text), t) << text;
  }
}

TEST(KvtmlHistoryTest, DatesAreReadWithTheirZoneOrAsUtc) {
  // An offset is subtracted to reach UTC: 11:54:56+01:00 and 05:24:56-05:30 both give 10:54:56.
  // Missing seconds or a missing time count as zero. Impossible dates, hour 24, an offset without
  // its colon and trailing characters give no value.
  const std::pair<const char*, std::optional<history::Seconds>> cases[] = {
      {"2026-12-25T10:54:56Z", 1798196096},
      {"2026-12-25T11:54:56+01:00", 1798196096},
      {"2026-12-25T05:24:56-05:30", 1798196096},
      {"2026-12-25T10:54", 1798196040},
      {"2026-12-25 10:54:56", 1798196096},
      {"2026-12-25", 1798156800},
      {"2024-02-29", 1709164800},
      {"2023-02-29", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-12-25T24:00:00", std::nullopt},
      {"2026-12-25T10:54:56+0100", std::nullopt},
      {"2026-12-25T10:54:56 ", std::nullopt},
      {"26-12-25", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, t] : cases) EXPECT_EQ(history::ParseIsoDateTime(text), t) << text;
}

TEST(KvtmlHistoryTest, PracticeCountsErrorsAndTheLastDateArePerDirection) {
  history::LessonHistory h;
  h.Record(Answer(100, 1, 1, 2, 3));
  h.Record(Answer(300, 1, 1, 3, 1, history::Outcome::kWrong));
  // Recorded after the answer at 300 but earlier in time, so the last date must be the greatest
  // time, not the newest record.
  h.Record(Answer(200, 1, 1, 1, 2, history::Outcome::kPartlyWrong));
  h.Record(Answer(400, 1, 2, 2, 3));
  const auto one = history::PracticeOf(h, 1, 1);
  EXPECT_EQ(one.count, 3);
  EXPECT_EQ(one.errors, 2);
  EXPECT_EQ(one.last, 300);
  EXPECT_EQ(history::PracticeOf(h, 1, 2).count, 1);
  // A pair without answers gives a count of zero.
  EXPECT_EQ(history::PracticeOf(h, 2, 1).count, 0);
}

// A pair imported from KVTML counts as answered at its date in its box, so it
// is due by that box's interval and not as a new pair.
TEST(KvtmlHistoryTest, AnImportedDateMakesThePairDueByItsBox) {
  history::LessonHistory h;
  const auto date = *history::ParseIsoDateTime("2026-06-01T10:00:00");
  h.Record(history::ImportedEvent(1, 1, 4, date));
  const auto back = history::PracticeOf(h, 1, 1);
  EXPECT_EQ(back.count, 1);
  // The imported answer counts as a right one.
  EXPECT_EQ(back.errors, 0);
  EXPECT_EQ(history::IsoDateTime(back.last), "2026-06-01T10:00:00");
  const std::vector<history::PairState> pairs{{1, {4, 2}}};
  const auto utc = history::LocalDays::Fixed(0);
  // Box 4 makes the pair wait nine days here: eight days on it is not due yet, nine days on it is.
  EXPECT_TRUE(history::DueNow(pairs, h, utc, date + 8 * 86400, 1).empty());
  EXPECT_EQ(history::DueNow(pairs, h, utc, date + 9 * 86400, 1).size(), 1u);
}

}  // namespace
