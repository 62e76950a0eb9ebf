/*
 * Runs a list of numbered records through ListGen and checks the pages it produces. NumberList
 * supplies the hooks: Prepare may refuse, Matches and NextRecord choose the records, PrintRecord
 * writes them and Finish is counted. Session starts the framework on a console of its own, which
 * captures the screen at each wait for a key. The tests set up the list, call Init, queue the keys
 * and call Run; Lines, Records and Prompt then take the captured screens apart.
 */
#include "framework/lists/list_gen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/cp437.h"
#include "tests/support/prompt_console.h"

namespace {

// Records 1 .. count; those for which matches() holds belong in the list.
class NumberList : public ListGen {
 public:
  // Not owned. Session sets it, and PrintRecord needs it as soon as escAfterRecord names a record.
  PromptConsole* console = nullptr;
  int count = 0;
  // Nothing in the class sets this back to 1, so a NumberList is good for one run.
  int current = 1;
  int linesPerRecord = 1;
  int escAfterRecord = 0;  // typed ahead while this record is printed
  int nextRecordCalls = 0;
  int finishCalls = 0;
  // Becomes ListStatus in Prepare: 0 lets the list run, while -1 makes Run return before it
  // prints.
  std::int16_t refuseWith = 0;
  std::function<bool(int)> matches = [](int) { return true; };

  void PrintRecord() override {
    // A record taller than what is left goes to the next page whole. The page
    // is full only when LinesOnPage exceeds PageLength, so one more line fits.
    if (LinesLeft() + 1 < linesPerRecord) {
      // Returns without printing and without touching current, so the same record is offered again
      // on the new page.
      NewPage = true;
      return;
    }
    for (int i = 0; i < linesPerRecord; ++i) ConsoleWriteLn("Record " + std::to_string(current));
    // The list has to count its own lines, since LinesLeft is worked out from LinesOnPage. Without
    // this the page would never count as full.
    LinesOnPage = static_cast<std::int16_t>(LinesOnPage + linesPerRecord);
    if (current == escAfterRecord) {
      console->TypeAhead(27);
      console->Key(13);  // the answer to the cancel prompt
    }
  }
  // The check against count comes first, so numbers past the end never reach the test's own
  // condition.
  bool Matches() override { return current <= count && matches(current); }
  void NextRecord() override {
    ++nextRecordCalls;
    // Reports the end once current has passed count. With count 3, the third call makes current 4
    // and sets the status; after a normal run ListStatus is 0 again.
    if (++current > count) ListStatus = -5;
  }
  void Prepare() override { ListStatus = refuseWith; }
  void Finish() override { ++finishCalls; }
};

// A fresh framework on its own console, with a list to run on it.
struct Session {
  PromptConsole console;
  NumberList list;
  Session() {
    // Comes before the start of the modules, so that they start on this console.
    platform::SetCurrent(&console);
    StartFrameworkModules({});
    StartModules("", "");
    list.console = &console;
  }
  // The platform keeps a pointer to the console. It is cleared here, before the member console is
  // destroyed.
  ~Session() { platform::SetCurrent(nullptr); }
  std::string Screen() const { return console.ScreenUtf8(); }
};

std::vector<std::string> Lines(const std::string& screen) {
  std::vector<std::string> rows;
  std::size_t at = 0, nl;
  while ((nl = screen.find('\n', at)) != std::string::npos) {
    std::string row = screen.substr(at, nl - at);
    // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole row is
    // erased and an empty string remains.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
    at = nl + 1;
  }
  return rows;
}

// The record numbers shown on a screen, top to bottom.
std::vector<int> Records(const std::string& screen) {
  std::vector<int> numbers;
  // rfind with position 0 looks at the start of the row only. The number begins after the 7
  // characters of the prefix; a record of five lines yields its number five times.
  for (const std::string& row : Lines(screen))
    if (row.rfind("Record ", 0) == 0) numbers.push_back(std::stoi(row.substr(7)));
  return numbers;
}

// The prompt: the last non-empty line of a screen.
std::string Prompt(const std::string& screen) {
  std::vector<std::string> rows = Lines(screen);
  for (auto r = rows.rbegin(); r != rows.rend(); ++r)
    if (!r->empty()) return *r;
  return {};
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

const std::string kRule = platform::Cp437ToUtf8(std::string(80, '\xc4'));

const std::string kNextPage = "Bitte Taste drücken für nächste Seite.";
const std::string kEnd = "Bitte Taste drücken für Ende.";

TEST(ListGenTest, PagesBreakAfterPageLengthRecords) {
  struct Case {
    int count;
    std::int16_t pageLength;
    std::vector<std::vector<int>> pages;
  };
  // Page length 0 stands for 16 lines. Exactly 16 records must not open an empty second page,
  // while the 17th record does need one.
  const Case cases[] = {
      {16, 0, {Range(1, 16)}},
      {17, 0, {Range(1, 16), {17}}},
      {40, 0, {Range(1, 16), Range(17, 32), Range(33, 40)}},
      {12, 5, {Range(1, 5), Range(6, 10), {11, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Session session;
    PromptConsole& console = session.console;
    NumberList& list = session.list;
    list.count = c.count;
    list.Init(c.pageLength, 0, "Testliste:", "Nr");
    // Each page ends in a prompt, so it takes one key per page.
    for (std::size_t i = 0; i < c.pages.size(); ++i) console.Key(13);
    list.Run();

    EXPECT_EQ(list.ListStatus, 0);
    EXPECT_EQ(list.finishCalls, 1);
    EXPECT_EQ(console.KeysLeft(), 0u);
    ASSERT_EQ(console.screensAtWait.size(), c.pages.size());
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      const std::string& screen = console.screensAtWait[p];
      EXPECT_EQ(Records(screen), c.pages[p]) << screen;
      EXPECT_EQ(Prompt(screen), p + 1 == c.pages.size() ? kEnd : kNextPage) << screen;
    }
  }
}

TEST(ListGenTest, PageLayoutAndColours) {
  Session s;
  NumberList& list = s.list;
  PromptConsole& console = s.console;
  list.count = 16;
  list.Init(0, 0, "Testliste:", "Nr    Wort");
  console.Key(13);
  list.Run();
  const std::vector<std::string> rows = Lines(console.screensAtWait.at(0));
  // The title has 10 characters, so centring it in 80 columns leaves 35 blanks before it.
  EXPECT_EQ(rows[0], std::string(35, ' ') + "Testliste:");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Nr    Wort");
  EXPECT_EQ(rows[3], kRule);
  EXPECT_EQ(rows[4], "Record 1");
  EXPECT_EQ(rows[19], "Record 16");
  EXPECT_EQ(rows[20], kRule);
  EXPECT_EQ(rows[21], "");
  EXPECT_EQ(rows[22], kEnd);

  // Takes the expected attribute from the colour role instead of a fixed number. It changes the
  // current colour, which does no harm here because the list has already been drawn.
  auto attrOf = [](int role) {
    SetColor(role);
    return gDisplay.attr;
  };
  EXPECT_EQ(console.AttrAt(0, 40), attrOf(23));
  EXPECT_EQ(console.AttrAt(2, 0), attrOf(24));
  EXPECT_EQ(console.AttrAt(4, 0), attrOf(26));
  EXPECT_EQ(console.AttrAt(22, 0), attrOf(27));
}

TEST(ListGenTest, NonMatchingRecordsAreSkippedAndTheListEndsAfterTheLastMatch) {
  Session s;
  // Skipped records take up no lines: page one holds the 16 even numbers 2 to 32 and page two just
  // 34. Record 35 must be passed over before the prompt is chosen, or page two would promise
  // another page.
  s.list.count = 35;  // 17 even records; 35 itself does not match
  s.list.matches = [](int n) { return n % 2 == 0; };
  s.list.Init(0, 0, "Testliste:", "Nr");
  s.console.Key(13);
  s.console.Key(13);
  s.list.Run();
  ASSERT_EQ(s.console.screensAtWait.size(), 2u);
  std::vector<int> evens;
  for (int n = 2; n <= 32; n += 2) evens.push_back(n);
  EXPECT_EQ(Records(s.console.screensAtWait[0]), evens);
  EXPECT_EQ(Prompt(s.console.screensAtWait[0]), kNextPage);
  EXPECT_EQ(Records(s.console.screensAtWait[1]), std::vector<int>{34});
  EXPECT_EQ(Prompt(s.console.screensAtWait[1]), kEnd);
  EXPECT_EQ(s.list.ListStatus, 0);
}

TEST(ListGenTest, NoMatchShowsHeaderRuleAndEndPrompt) {
  Session s;
  s.list.count = 5;
  s.list.matches = [](int) { return false; };
  s.list.Init(0, 0, "Testliste:", "Nr    Wort");
  s.console.Key(13);
  s.list.Run();
  ASSERT_EQ(s.console.screensAtWait.size(), 1u);
  const std::vector<std::string> rows = Lines(s.console.screensAtWait[0]);
  EXPECT_EQ(rows[2], "Nr    Wort");
  EXPECT_EQ(rows[3], kRule);
  // With no records between them the two rules stand directly below each other, and the prompt
  // moves up to row 6.
  EXPECT_EQ(rows[4], kRule);
  EXPECT_EQ(rows[6], kEnd);
  EXPECT_TRUE(Records(s.console.screensAtWait[0]).empty());
  EXPECT_EQ(s.list.ListStatus, 0);
  EXPECT_EQ(s.list.finishCalls, 1);
}

TEST(ListGenTest, EscAtAPromptEndsWithoutCancelLine) {
  struct Case {
    const char* what;
    int count;
    std::int16_t summaryMode;
    std::string prompt;
  };
  const Case cases[] = {
      {"page break", 17, 0, kNextPage},
      {"end", 3, 0, kEnd},
      {"overview follows", 3, 1, "Bitte Taste drücken für Übersicht."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.list.count = c.count;
    s.list.Init(0, c.summaryMode, "Testliste:", "Nr");
    s.console.Key(27);
    s.list.Run();
    // ESC at a prompt also ends with status 27, but Cancelled stays false and no cancel line
    // appears. That separates it from ESC during output.
    EXPECT_EQ(s.list.ListStatus, 27);
    EXPECT_EQ(s.list.finishCalls, 1);
    ASSERT_EQ(s.console.screensAtWait.size(), 1u);
    EXPECT_EQ(Prompt(s.console.screensAtWait[0]), c.prompt);
    EXPECT_EQ(s.Screen().find("ABGEBROCHEN"), std::string::npos);
    EXPECT_FALSE(s.list.Cancelled);
  }
}

TEST(ListGenTest, EscDuringOutputCancelsWithMessage) {
  Session s;
  s.list.count = 40;
  s.list.escAfterRecord = 5;
  s.list.Init(0, 0, "Testliste:", "Nr");
  // No key is queued beforehand: PrintRecord supplies both the ESC and the answer to the cancel
  // prompt while it prints record 5.
  s.list.Run();
  EXPECT_EQ(s.list.ListStatus, 27);
  EXPECT_TRUE(s.list.Cancelled);
  EXPECT_EQ(s.list.finishCalls, 1);
  EXPECT_EQ(s.console.KeysLeft(), 0u);
  ASSERT_EQ(s.console.screensAtWait.size(), 1u);
  const std::string& screen = s.console.screensAtWait[0];
  EXPECT_EQ(Records(screen), Range(1, 5));
  const std::vector<std::string> rows = Lines(screen);
  // Records 1 to 5 stand on rows 4 to 8, followed by a blank row and the message.
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[10], "*** ABGEBROCHEN *** Bitte Taste drücken!");
  SetColor(25);
  EXPECT_EQ(s.console.AttrAt(10, 0), gDisplay.attr);
}

TEST(ListGenTest, EscDuringALongSkipStopsTheSkip) {
  Session s;
  s.list.count = 1000;
  s.list.matches = [](int n) { return n <= 3; };
  s.list.escAfterRecord = 3;
  s.list.Init(0, 0, "Testliste:", "Nr");
  s.list.Run();
  EXPECT_EQ(s.list.ListStatus, 27);
  // Without a look at the keyboard during the skip, NextRecord would be called for all 1000
  // records. The limit of 10 leaves a little room after record 3.
  EXPECT_LT(s.list.nextRecordCalls, 10);
  EXPECT_NE(s.Screen().find("*** ABGEBROCHEN ***"), std::string::npos) << s.Screen();
}

TEST(ListGenTest, RecordThatDemandsANewPageOpensTheNextPage) {
  Session s;
  s.list.count = 7;
  s.list.linesPerRecord = 5;  // three records fill the 15 lines of a page
  s.list.Init(0, 0, "Testliste:", "Nr");
  // After three records 15 of the 16 lines are used and LinesLeft is 1. Since 1 + 1 is less than
  // 5, record 4 asks for a new page; 7 records therefore make pages of 3, 3 and 1, with one key
  // for each.
  for (int i = 0; i < 3; ++i) s.console.Key(13);
  s.list.Run();
  auto fiveEach = [](std::vector<int> numbers) {
    std::vector<int> lines;
    for (int n : numbers) lines.insert(lines.end(), 5, n);
    return lines;
  };
  ASSERT_EQ(s.console.screensAtWait.size(), 3u);
  EXPECT_EQ(Records(s.console.screensAtWait[0]), fiveEach({1, 2, 3}));
  EXPECT_EQ(Prompt(s.console.screensAtWait[0]), kNextPage);
  EXPECT_EQ(Records(s.console.screensAtWait[1]), fiveEach({4, 5, 6}));
  EXPECT_EQ(Records(s.console.screensAtWait[2]), fiveEach({7}));
  EXPECT_EQ(Prompt(s.console.screensAtWait[2]), kEnd);
}

TEST(ListGenTest, OverviewPageFollowsTheList) {
  Session s;
  s.list.count = 3;
  // The second argument of 1 adds the overview page, so the list's last prompt announces it and a
  // second key is needed. NumberList puts nothing of its own there, which leaves the title and the
  // end prompt.
  s.list.Init(0, 1, "Testliste:", "Nr");
  s.console.Key(13);
  s.console.Key(13);
  s.list.Run();
  EXPECT_EQ(s.list.ListStatus, 0);
  ASSERT_EQ(s.console.screensAtWait.size(), 2u);
  EXPECT_EQ(Prompt(s.console.screensAtWait[0]), "Bitte Taste drücken für Übersicht.");
  const std::vector<std::string> overview = Lines(s.console.screensAtWait[1]);
  EXPECT_EQ(overview[0], std::string(35, ' ') + "Testliste:");
  EXPECT_EQ(overview[1], kEnd);
  EXPECT_TRUE(Records(s.console.screensAtWait[1]).empty());
}

TEST(ListGenTest, PrepareCanRefuseTheList) {
  Session s;
  s.list.count = 3;
  s.list.refuseWith = -1;
  s.list.Init(0, 0, "Testliste:", "Nr");
  // Taken after Init and before Run, so the comparison covers what Run alone does to the screen.
  const std::string before = s.Screen();
  s.list.Run();  // would throw on a key wait
  EXPECT_EQ(s.list.ListStatus, -1);
  EXPECT_EQ(s.list.finishCalls, 0);
  EXPECT_EQ(s.Screen(), before);
}

TEST(ListGenTest, LinesLeftIsNeverNegative) {
  Session s;
  s.list.Init(0, 0, "", "");
  s.list.LinesOnPage = 10;
  // Length 0 means 16 lines, so 10 used lines leave 6. With 20 used the difference would be -4,
  // and 0 is returned instead.
  EXPECT_EQ(s.list.LinesLeft(), 6);
  s.list.LinesOnPage = 20;
  EXPECT_EQ(s.list.LinesLeft(), 0);
}

}  // namespace
