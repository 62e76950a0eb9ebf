#include "app/lists/vocabulary_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson_dialog.h"
#include "tests/vocabulary_lists/lists_fixture.h"

namespace {

using VocabularyLists = ListsTest;

constexpr int kFirstRecordRow = 4;  // title, empty line, header, rule

// Entry 7 in box 3 for direction 1 and box 4 for direction 2; entries 1 to 6
// are in box 1 both ways, so a box filter shows entry 7 alone.
void AddHouseAsSeventh() {
  for (int i = 1; i <= 6; ++i) StoreEntry(VocEntry{1, 1, "w" + std::to_string(i) + "\\v"});
  StoreEntry(VocEntry{3, 4, "house\\Haus"});
}

TEST_F(VocabularyLists, RecordLineInBothDirectionsWithItsColours) {
  struct Case {
    std::int16_t direction;
    const char* box;
    const char* line;
    int dashColumn;
  };
  const std::uint8_t text = RoleAttr(26), hi = RoleAttr(27), word = RoleAttr(45);
  ASSERT_NE(text, hi);  // the colour checks below can only tell distinct roles apart
  ASSERT_NE(word, hi);
  ASSERT_NE(word, text);
  for (const Case& c : {Case{1, "3", "   7   3      house - Haus", 20}, Case{2, "4", "   7   4      Haus - house", 19}}) {
    gLesson.VocCount = 0;
    ResetLesson();
    AddHouseAsSeventh();
    ChooseBox(c.box);
    console.Key(' ');  // the end prompt
    ShowVocabularyList(c.direction);
    EXPECT_EQ(console.KeysLeft(), 0u);

    const std::string line = c.line;
    EXPECT_NE(console.RowUtf8(0).find("Vokabeltrainer Vokabelliste:"), std::string::npos) << Screen();
    EXPECT_EQ(console.RowUtf8(2).substr(0, 18), "Nr    Kasten  Wort");
    EXPECT_EQ(console.RowUtf8(kFirstRecordRow).substr(0, line.size()), line) << "direction " << c.direction;
    EXPECT_EQ(platform::Cp437ToUtf8(console.Row(kFirstRecordRow + 1).substr(0, 3)), "───");  // nothing more listed
    EXPECT_TRUE(ScreenHas("Bitte Taste drücken für Ende.")) << Screen();

    const int r = kFirstRecordRow;
    for (int col = 0; col < 6; ++col) EXPECT_EQ(console.AttrAt(r, col), text) << "column " << col;
    for (int col = 6; col < 14; ++col) EXPECT_EQ(console.AttrAt(r, col), hi) << "column " << col;
    for (int col = 14; col < c.dashColumn; ++col) EXPECT_EQ(console.AttrAt(r, col), word) << "column " << col;
    EXPECT_EQ(console.AttrAt(r, c.dashColumn), text);
    for (int col = c.dashColumn + 1; col < static_cast<int>(line.size()); ++col)
      EXPECT_EQ(console.AttrAt(r, col), hi) << "column " << col;
  }
}

// The line is written whole with its line end: one that reaches the last
// column wraps there, and its line end starts another row.
TEST_F(VocabularyLists, ALongLineWrapsOntoTheNextRowWhole) {
  struct Case {
    std::size_t second;
    std::string secondRow;
  };
  const std::string a(32, 'a');
  for (const Case& c : {Case{31, std::string(80, ' ')}, Case{32, "b" + std::string(79, ' ')}}) {
    SCOPED_TRACE(c.second);
    gLesson.VocCount = 0;
    ResetLesson();
    const std::string b(c.second, 'b');
    StoreEntry(VocEntry{2, 2, a + "\\" + b});
    StoreEntry(VocEntry{2, 2, "house\\Haus"});
    ChooseBox("");
    console.Key(' ');  // the end prompt
    ShowVocabularyList(1);
    EXPECT_EQ(console.RowUtf8(kFirstRecordRow), ("   1   2      " + a + " - " + b).substr(0, 80)) << Screen();
    EXPECT_EQ(console.RowUtf8(kFirstRecordRow + 1), c.secondRow) << Screen();
    EXPECT_EQ(console.RowUtf8(kFirstRecordRow + 2).substr(0, 26), "   2   2      house - Haus") << Screen();
    EXPECT_NE(console.RowUtf8(0).find("Vokabeltrainer Vokabelliste:"), std::string::npos) << Screen();
  }
}

// Bytes 13 and 10 from a lesson file are text here, shown as their glyphs.
TEST_F(VocabularyLists, LineEndBytesInsideAMeaningShowAsGlyphs) {
  StoreEntry(VocEntry{2, 2, "c\rr\\L\nF\x1b"});
  StoreEntry(VocEntry{2, 2, "house\\Haus"});
  ChooseBox("");
  console.Key(' ');  // the end prompt
  ShowVocabularyList(1);
  const std::string line = "   1   2      c♪r - L◙F←" + std::string(56, ' ');  // the rest of the row blank
  EXPECT_EQ(console.RowUtf8(kFirstRecordRow), line) << Screen();
  EXPECT_EQ(console.RowUtf8(kFirstRecordRow + 1).substr(0, 26), "   2   2      house - Haus") << Screen();
}

// The box question comes first, under the list's title.
TEST_F(VocabularyLists, AsksForTheBoxAndEscEndsWithoutList) {
  AddPair("house\\Haus");
  console.Key(27);
  ShowVocabularyList(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(console.screensAtWait.size(), 1u);
  EXPECT_NE(console.screensAtWait[0].find("Vokabelliste Bildschirm:"), std::string::npos);
  EXPECT_NE(console.screensAtWait[0].find("Kasten Nr."), std::string::npos);
  EXPECT_FALSE(ScreenHas("Vokabeltrainer Vokabelliste:"));
}

TEST_F(VocabularyLists, NothingInTheChosenBoxGivesTheMessageAndNoList) {
  struct Case {
    const char* what;
    int entries;
    std::int16_t direction;
    const char* box;
  };
  for (const Case& c : {Case{"empty lesson", 0, 1, ""}, Case{"box outside 1 to 5", 3, 1, "9"},
                        Case{"box empty in direction 2 only", 3, 2, "3"}}) {
    gLesson.VocCount = 0;
    ResetLesson();
    for (int i = 0; i < c.entries; ++i) AddPair("a\\b", 3, 2);
    console.screensAtWait.clear();
    ChooseBox(c.box);
    console.Key(' ');  // the message
    ShowVocabularyList(c.direction);
    EXPECT_EQ(console.KeysLeft(), 0u) << c.what;
    const std::string& message = console.screensAtWait.back();
    EXPECT_NE(message.find("Vokabelliste Bildschirm:"), std::string::npos) << c.what << "\n" << message;
    EXPECT_NE(message.find("Im angewählten Bereich sind"), std::string::npos) << c.what;
    EXPECT_NE(message.find("keine Vokabeln gespeichert."), std::string::npos) << c.what;
    EXPECT_NE(message.find("Bitte Taste drücken."), std::string::npos) << c.what;
    EXPECT_FALSE(ScreenHas("Vokabeltrainer Vokabelliste:")) << c.what;
  }
}

std::vector<int> RecordNumbers(const std::string& screen) {
  std::vector<int> numbers;
  std::size_t at = 0;
  for (int row = 0; at < screen.size(); ++row) {
    std::size_t nl = screen.find('\n', at);
    std::string line = screen.substr(at, nl - at);
    if (row >= kFirstRecordRow && line.size() > 4 && line[3] >= '0' && line[3] <= '9')
      numbers.push_back(std::stoi(line.substr(0, 4)));
    at = nl == std::string::npos ? screen.size() : nl + 1;
  }
  return numbers;
}

std::vector<int> Odd(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; i += 2) v.push_back(i);
  return v;
}

// 40 of 80 entries in box 1: three pages of 16, 16 and 8 lines, numbered as in
// the table, so the numbering has gaps.
TEST_F(VocabularyLists, BoxFilterPagesTheMatchingEntriesWithTheirNumbers) {
  for (int i = 1; i <= 80; ++i) AddPair("m" + std::to_string(i) + "\\n", i % 2 == 1 ? 1 : 5, 2);
  ChooseBox("1");
  console.Key(' ');  // page 1
  console.Key(' ');  // page 2
  console.Key(' ');  // end
  ShowVocabularyList(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The last three key waits are the pages; the one before them is the box
  // question's Enter, so there is no fourth page.
  ASSERT_GE(console.screensAtWait.size(), 4u);
  const std::vector<std::string> seen(console.screensAtWait.end() - 4, console.screensAtWait.end());
  EXPECT_NE(seen[0].find("Kasten Nr."), std::string::npos) << seen[0];
  EXPECT_EQ(RecordNumbers(seen[1]), Odd(1, 31));
  EXPECT_EQ(RecordNumbers(seen[2]), Odd(33, 63));
  EXPECT_EQ(RecordNumbers(seen[3]), Odd(65, 79));
  EXPECT_NE(seen[1].find("Bitte Taste drücken für nächste Seite."), std::string::npos) << seen[1];
  EXPECT_NE(seen[2].find("Bitte Taste drücken für nächste Seite."), std::string::npos);
  EXPECT_NE(seen[3].find("Bitte Taste drücken für Ende."), std::string::npos) << seen[3];
  EXPECT_NE(seen[3].find("  65   1      m65 - n"), std::string::npos);
}

TEST_F(VocabularyLists, EmptyAnswerListsEveryBox) {
  AddPair("a\\b", 1, 5);
  AddPair("c\\d", 4, 3);
  ChooseBox("");
  console.Key(' ');
  ShowVocabularyList(2);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.RowUtf8(kFirstRecordRow).substr(0, 19), "   1   5      b - a");
  EXPECT_EQ(console.RowUtf8(kFirstRecordRow + 1).substr(0, 19), "   2   3      d - c");
}

// Run on its own, the list refuses when its first entry does not exist, so an
// empty lesson shows no made-up record.
TEST_F(VocabularyLists, ListRefusesToRunWithoutAnEntry) {
  VocabularyList list;
  list.Init(0, 0, "Vokabeltrainer Vokabelliste:", "Nr    Kasten  Wort");
  list.Run();
  EXPECT_EQ(list.ListStatus, -5);
  EXPECT_FALSE(ScreenHas("Vokabeltrainer Vokabelliste:"));
}

}  // namespace
