/*
 * Drives the full-screen text viewer on a scripted console and checks what stays on the screen. A
 * test encodes lines with show::Encode, then calls Init for the capacity, Load for title, key and
 * data, View to run the key loop and Done to release the memory. Because View returns on ESC, the
 * keys have to be queued before it is called. The tests cover layout, colours, scrolling, damaged
 * or oversized data and the memory account.
 */
#include "framework/viewer/show_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/viewer/show_data.h"
#include "platform/cp437.h"
#include "tests/support/case_name.h"
#include "tests/support/framework_fixture.h"

namespace {

constexpr const char* kKey = "Kv9#";

// A UTF-8 text padded to a screen row of 80 characters.
std::string Padded(const std::string& s) {
  // The width is counted in CP437, where an arrow or an umlaut is one byte and one cell; the UTF-8
  // length would give too few blanks.
  return s + std::string(80 - platform::Utf8ToCp437(s).size(), ' ');
}

class ShowTextTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
  }

  // Attribute that colour-scheme row index gives on this display.
  static std::uint8_t AttrOf(int index) {
    // This changes the current colour of the display as a side effect, so it is called after the
    // viewer has drawn.
    SetColor(index);
    return gDisplay.attr;
  }

  // "Zeile 1" .. "Zeile n"; line 1 keeps the colour, line 2 is a heading,
  // line 3 keeps the heading's colour, the rest is text.
  static std::vector<std::uint8_t> Numbered(int n) {
    std::vector<show::Line> lines;
    for (int i = 1; i <= n; ++i) {
      // 99 means that a line keeps the colour before it. It is placed once at the top of the text
      // and once below a heading to tell the two situations apart.
      std::uint8_t color = i == 1 || i == 3 ? 99 : i == 2 ? 27 : 26;
      lines.push_back({color, "Zeile " + std::to_string(i)});
    }
    return show::Encode(lines, kKey);
  }

  // Loads data into a viewer of the given capacity and views it with the
  // scripted keys followed by ESC.
  void ViewWith(const std::vector<std::uint8_t>& data, const std::vector<int>& extended,
                int capacity = 100) {
    ShowText viewer;
    viewer.Init(capacity);
    viewer.Load("Titel:", kKey, data);
    for (int scan : extended) console.Extended(scan);
    // Keys the test queued itself are read before these. ESC comes last, and an empty queue
    // afterwards shows that the viewer did not leave early.
    console.Key(key::Esc);
    viewer.View();
    EXPECT_EQ(console.KeysLeft(), 0u);
    viewer.Done();
  }
};

TEST_F(ShowTextTest, FrameShowsTitleAndHelpLineWithHighlightedKeyNames) {
  ViewWith(Numbered(30), {});
  // The title is centred: (80 - 6) / 2 = 37 blanks in front.
  EXPECT_EQ(Row(0), Padded(std::string(37, ' ') + "Titel:"));
  EXPECT_EQ(Row(24), Padded(" [ESC] Exit   [▼][▲][BILD▼][BILD▲][POS1][ENDE] Blättern"));
  EXPECT_EQ(console.AttrAt(0, 0), AttrOf(23));
  const std::uint8_t help = AttrOf(17), keyName = AttrOf(18);
  // If both colours were the same, the loop below would pass without proving anything.
  ASSERT_NE(help, keyName);
  for (int c = 0; c < 80; ++c) {
    // These columns are the key names without their brackets, which stay in the help colour.
    bool isKey = (c >= 2 && c <= 4) || c == 15 || c == 18 || (c >= 21 && c <= 25) ||
                 (c >= 28 && c <= 32) || (c >= 35 && c <= 38) || (c >= 41 && c <= 44);
    EXPECT_EQ(console.AttrAt(24, c), isKey ? keyName : help) << "column " << c;
  }
}

TEST_F(ShowTextTest, FirstPageShows23LinesInTheirColours) {
  ViewWith(Numbered(30), {});
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(Row(row), Padded("Zeile " + std::to_string(row)));
  EXPECT_EQ(console.AttrAt(1, 0), AttrOf(26)) << "99 at the top of a page is colour 26";
  // The last column is checked because the colour has to fill the row beyond the seven characters
  // of the text.
  EXPECT_EQ(console.AttrAt(2, 79), AttrOf(27));
  EXPECT_EQ(console.AttrAt(3, 0), AttrOf(27)) << "99 keeps the colour of the line above";
  EXPECT_EQ(console.AttrAt(4, 0), AttrOf(26));
}

struct ScrollCase {
  const char* name;
  std::vector<int> keys;  // extended scan codes
  int firstLine;          // shown in row 1
  friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
};

class ShowTextScrollTest : public ShowTextTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ShowTextScrollTest, KeysMoveTheTopLineWithinTheText) {
  const ScrollCase& c = GetParam();
  ViewWith(Numbered(30), c.keys);
  for (int row = 1; row <= 23; ++row) {
    int line = c.firstLine + row - 1;
    EXPECT_EQ(Row(row), line <= 30 ? Padded("Zeile " + std::to_string(line)) : Padded(""))
        << "row " << row << "\n" << Screen();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShowTextScrollTest,
    ::testing::Values(
        ScrollCase{"EndShowsTheLastLineAlone", {key::End}, 30},
        ScrollCase{"PgDnAfterEndStays", {key::End, key::PgDn}, 30},
        ScrollCase{"PgDnKeepsOneLine", {key::PgDn}, 23},
        ScrollCase{"PgDnStopsAtTheLastLine", {key::PgDn, key::PgDn}, 30},
        ScrollCase{"PgUpGoesBack22", {key::PgDn, key::PgDn, key::PgUp}, 8},
        ScrollCase{"PgUpStopsAtTheFirstLine", {key::PgDn, key::Up, key::PgUp}, 1},
        ScrollCase{"HomePgUpUpAtTheTopStay", {key::Home, key::PgUp, key::Up}, 1},
        ScrollCase{"DownAndUp", {key::Down, key::Down, key::Down, key::Up}, 3},
        ScrollCase{"DownStopsAtTheLastLine", {key::End, key::Down}, 30},
        ScrollCase{"HomeAfterEnd", {key::End, key::Home}, 1},
        ScrollCase{"OtherExtendedKeysDoNothing", {key::F1, key::Right, key::Del, key::F10}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowTextTest, OrdinaryKeysAndEnterDoNotLeave) {
  console.Type("a ");
  console.Key(key::Enter);
  ViewWith(Numbered(30), {key::Down});
  EXPECT_EQ(Row(1), Padded("Zeile 2"));
}

TEST_F(ShowTextTest, KeptColourStartsFromTextColourOnEveryPage) {
  // Scrolled so that the line with 99 under a heading is the first on the page.
  ViewWith(Numbered(30), {key::Down, key::Down});
  EXPECT_EQ(Row(1), Padded("Zeile 3"));
  EXPECT_EQ(console.AttrAt(1, 0), AttrOf(26));
  EXPECT_EQ(console.AttrAt(23, 0), AttrOf(26));
}

// After End the text fills row 1 alone. Rows 2 to 23 must be redrawn in text colour, or the
// heading from the first page would leave its colour in row 2.
TEST_F(ShowTextTest, RowsBelowTheTextAreBlankInTextColour) {
  ViewWith(Numbered(30), {key::End});
  EXPECT_EQ(console.AttrAt(2, 0), AttrOf(26));
  EXPECT_EQ(console.AttrAt(23, 79), AttrOf(26));
}

TEST_F(ShowTextTest, ForeignDataGivesAnEmptyViewerThatStillWorks) {
  std::vector<std::uint8_t> data = Numbered(30);
  // Byte 5 lies inside the marker, so the whole block is refused and not just a line. The title is
  // set all the same.
  data[5] = 'X';  // the magic no longer matches
  ShowText viewer;
  viewer.Init(100);
  viewer.Load("Titel:", kKey, data);
  EXPECT_EQ(viewer.ShowCount, 0);
  EXPECT_EQ(viewer.ViewTitle, "Titel:");
  // With no lines there is no last line to go to; End and the other moves must leave the view
  // blank and not index the list.
  console.Extended(key::End);
  console.Extended(key::PgDn);
  console.Extended(key::Up);
  console.Key(key::Esc);
  viewer.View();
  for (int row = 1; row <= 23; ++row) {
    EXPECT_EQ(Row(row), Padded("")) << row;
    EXPECT_EQ(console.AttrAt(row, 0), AttrOf(26)) << row;
  }
}

TEST_F(ShowTextTest, LoadCutsToCapacityAndTo80Characters) {
  std::vector<show::Line> lines(10, show::Line{26, "kurz"});
  lines[1].text = std::string(100, 'x');
  ShowText viewer;
  viewer.Init(4);
  viewer.Load(std::string(90, 'T'), std::string(kKey), show::Encode(lines, kKey));
  EXPECT_EQ(viewer.ShowCapacity, 4);
  EXPECT_EQ(viewer.ShowCount, 4);
  EXPECT_EQ(viewer.ShowLines[0].LineText, "kurz");
  EXPECT_EQ(viewer.ShowLines[0].LineColor, 26);
  EXPECT_EQ(viewer.ShowLines[1].LineText, std::string(80, 'x'));
  EXPECT_EQ(viewer.ViewTitle, std::string(80, 'T'));
}

TEST_F(ShowTextTest, LoadUsesTheFirst80CharactersOfTheKey) {
  std::string key(80, 'k');
  key[0] = 'A';
  ShowText viewer;
  viewer.Init(10);
  // The 80th character decides: with the key cut to 80 it is scrambled with the number 80, but
  // with all 84 it would meet the letter k and come out wrong.
  viewer.Load("", key + "zzzz", show::Encode({{26, std::string(90, 'm')}}, key));
  ASSERT_EQ(viewer.ShowCount, 1);
  EXPECT_EQ(viewer.ShowLines[0].LineText, std::string(80, 'm'));
}

TEST_F(ShowTextTest, LoadStopsBeforeALineTheDataEndsInside) {
  std::vector<std::uint8_t> data = show::Encode({{26, "eins"}, {26, "zwei"}, {26, "drei"}}, kKey);
  ShowText viewer;
  viewer.Init(10);
  // Each line takes 2 + 4 = 6 bytes. The cuts end the data within the last text, after its colour
  // byte, and right behind the second line; all three leave two whole lines.
  for (std::size_t cut : {data.size() - 1, data.size() - 5, data.size() - 6}) {
    viewer.Load("", kKey, std::span(data).first(cut));
    EXPECT_EQ(viewer.ShowCount, 2) << "cut to " << cut;
  }
  // 20 bytes hold the marker and half of the line count, so no line can be read.
  viewer.Load("", kKey, std::span(data).first(20));
  EXPECT_EQ(viewer.ShowCount, 0);
  // A further Load replaces the earlier lines, so the count is 3 and does not add up over the
  // calls.
  viewer.Load("", kKey, data);
  EXPECT_EQ(viewer.ShowCount, 3);
  EXPECT_EQ(viewer.ShowLines[2].LineText, "drei");
}

TEST_F(ShowTextTest, InitTakesAllLineMemoryAtOnceAndDoneGivesItBack) {
  platform::Heap& heap = console.Memory();
  const std::int64_t before = heap.Taken();
  {
    ShowText viewer;
    viewer.Init(750);
    EXPECT_EQ(viewer.ShowCapacity, 750);
    // The full amount, 750 * 86 = 64500 bytes, is booked by Init before any text is loaded.
    EXPECT_EQ(heap.Taken() - before, 750 * (5 + 81));
    viewer.Done();
    EXPECT_EQ(heap.Taken(), before);
    viewer.Init(5000);
    // Requests above 1500 lines are lowered to that limit, and negative ones are raised to 0.
    EXPECT_EQ(viewer.ShowCapacity, 1500);
    viewer.Init(-3);  // a second Init releases the first
    EXPECT_EQ(viewer.ShowCapacity, 0);
    EXPECT_EQ(heap.Taken(), before);
    viewer.Init(20);
  }  // leaving the scope without Done releases too
  EXPECT_EQ(heap.Taken(), before);
}

}  // namespace
