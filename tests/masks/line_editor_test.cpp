/*
 * Tests the editing of one field on the screen, from single keys in V_EDITLINE up to VD_EDIT,
 * which also reads and stores a variable. Keys are queued first and the edit runs until one of
 * them ends it; its code comes back in key, which tells the caller how the field was left. The
 * field is as wide as the text passed in, and editing keeps that width: typing pushes characters
 * off the end and deleting fills up with blanks.
 */
#include <gtest/gtest.h>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "platform/errors.h"
#include "tests/masks/mask_fixture.h"
#include "tests/support/case_name.h"

namespace {

// The flag is needed because the same number can be two keys: 25 is Ctrl+Y, and as an extended
// code it is Alt+P.
struct K {
  int code;
  bool extended = false;
};
K Ext(int scan) { return {scan, true}; }

// V_EDITLINE and VD_EDIT take the column first, while Cells and AttrAt take the row first.
constexpr int kRow = 5, kCol = 10;

class LineEditorTest : public MaskTest {
 protected:
  // Edits text with the keys; returns the edited text, the ending key in key.
  std::string Edit(std::string text, std::initializer_list<K> keys, int& key) {
    for (const K& k : keys) k.extended ? console.Extended(k.code) : console.Key(k.code);
    V_EDITLINE(kCol, kRow, text, key);
    // An edit that ended too early would leave keys in the queue, so this shows that the last key
    // given was the one that ended it.
    EXPECT_EQ(console.KeysLeft(), 0u);
    return text;
  }
  std::string Edit(std::string text, std::initializer_list<K> keys) {
    int key = 0;
    return Edit(std::move(text), keys, key);
  }
};

struct EditCase {
  const char* what;
  const char* before;
  std::vector<K> keys;
  const char* after;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }
};

class EditKeysTest : public LineEditorTest, public ::testing::WithParamInterface<EditCase> {};

// With abcde, two steps right and then X and Y give first abXcd, then abXYc. At the last position
// the cursor stays, so typing 1 2 3 4 into a field of three gives 123, and then the 4 pushes the 3
// out: 124.
TEST_P(EditKeysTest, EditsTheText) {
  const EditCase& c = GetParam();
  for (const K& k : c.keys) k.extended ? console.Extended(k.code) : console.Key(k.code);
  // Each case ends with Enter, so the lists hold just the editing keys.
  console.Key(13);
  std::string text = c.before;
  int key = 0;
  V_EDITLINE(kCol, kRow, text, key);
  EXPECT_EQ(text, c.after) << c.what;
  EXPECT_EQ(key, 13) << c.what;
  EXPECT_EQ(console.KeysLeft(), 0u) << c.what;
}

// A second typed character shows where the cursor stood after the first keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeysTest,
    ::testing::Values(
        EditCase{"typing inserts, the last character falls off", "abcde", {Ext(77), Ext(77), {'X'}, {'Y'}}, "abXYc"},
        EditCase{"typing stops advancing at the last position", "abc", {{'1'}, {'2'}, {'3'}, {'4'}}, "124"},
        EditCase{"section sign is typed, DEL character is not", "ab", {{21}, {127}}, "\x15" "a"},
        EditCase{"umlauts are typed", "  ", {{0x84}}, "\x84 "},
        EditCase{"Backspace at the first position does nothing", "abc  ", {{8}, {'X'}}, "Xabc "},
        EditCase{"Backspace removes the character before the cursor", "abcde", {Ext(77), Ext(77), {8}, {'X'}}, "aXcde"},
        EditCase{"Del removes the character under the cursor", "abcde", {Ext(77), Ext(83), {'X'}}, "aXcde"},
        EditCase{"Ctrl+G deletes like Del", "abcde", {{7}}, "bcde "},
        EditCase{"Del at the last position blanks it", "abcde", {Ext(79), Ext(83)}, "abcd "},
        EditCase{"End goes behind the last non-blank", "ab   ", {Ext(79), {'X'}}, "abX  "},
        EditCase{"End on a blank field goes to the first position", "     ", {Ext(79), {'X'}}, "X    "},
        EditCase{"End on a full field goes to the last position", "abcde", {Ext(79), {'X'}}, "abcdX"},
        EditCase{"End on a two-wide field with only its last character", " x", {Ext(79), {'Y'}}, " Y"},
        EditCase{"Home goes to the first position", "abcde", {Ext(77), Ext(77), Ext(71), {'X'}}, "Xabcd"},
        EditCase{"Ctrl+Y clears the field", "abcde", {Ext(77), Ext(77), {25}, {'X'}}, "X    "},
        EditCase{"Alt+P has the scan code of Ctrl+Y", "abcde", {Ext(25)}, "     "},
        EditCase{"Left moves back", "abcde", {Ext(77), Ext(77), Ext(75), {'X'}}, "aXbcd"},
        EditCase{"other keys are ignored", "abc", {{1}, Ext(82), Ext(30), {'X'}}, "Xab"}),
    testing_support::CaseName());

// The reported code does not tell whether the key was extended: 15 comes back for the plain and
// for the extended key.
struct EndingCase {
  K k;
  int code;
  friend void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << (c.k.extended ? "extended " : "key ") << c.k.code;
  }
};

class EndingKeyTest : public LineEditorTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingKeyTest, ReportsTheKeyCode) {
  int key = 0;
  // The x pushes the b out of the two-wide field. The changed text must come back with each ending
  // key, ESC included.
  EXPECT_EQ(Edit("ab", {{'x'}, GetParam().k}, key), "xa");
  EXPECT_EQ(key, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EndingKeyTest,
    ::testing::Values(EndingCase{{13}, 13}, EndingCase{{27}, 27}, EndingCase{{9}, 9}, EndingCase{Ext(15), 15},
                      EndingCase{{15}, 15}, EndingCase{Ext(72), 72}, EndingCase{Ext(80), 80},
                      EndingCase{Ext(73), 73}, EndingCase{Ext(81), 81}, EndingCase{Ext(59), 59},
                      EndingCase{Ext(68), 68}, EndingCase{Ext(84), 84}, EndingCase{Ext(93), 93},
                      EndingCase{Ext(94), 94}, EndingCase{Ext(103), 103}, EndingCase{Ext(104), 104},
                      EndingCase{Ext(113), 113}),
    testing_support::CaseName());

// Leaving at an edge reports the codes that keys 9 and extended 15 give, so callers can treat both
// alike. In abc two steps right reach the last position and the third ends the edit; in an empty
// field the first one does.
TEST_F(LineEditorTest, LeftAtTheFirstAndRightAtTheLastPositionEndTheEdit) {
  int key = 0;
  EXPECT_EQ(Edit("abc", {Ext(75)}, key), "abc");
  EXPECT_EQ(key, 15);
  EXPECT_EQ(Edit("abc", {Ext(77), Ext(77), Ext(77)}, key), "abc");
  EXPECT_EQ(key, 9);
  EXPECT_EQ(Edit("", {Ext(77)}, key), "");
  EXPECT_EQ(key, 9);
}

// The letter, Del and Backspace are read without effect, and the edit goes on until Enter.
TEST_F(LineEditorTest, EmptyFieldTakesNoCharacters) {
  int key = 0;
  EXPECT_EQ(Edit("", {{'a'}, Ext(83), {8}, {13}}, key), "");
  EXPECT_EQ(key, 13);
}

TEST_F(LineEditorTest, DrawsInTheEditColoursAndParksTheCursor) {
  SetEditColors(1, 2, 3);
  int key = 0;
  Edit("abcd", {Ext(77), {27}}, key);
  // Presented holds the page as last sent to the terminal, during the edit, whereas AttrAt below
  // reads the page after it has ended.
  const platform::TextPage& seen = console.Presented();  // as ESC was awaited
  // A cell is two bytes, the character and then its attribute: row 5, column 10 is cell 410, with
  // its attribute at byte 821.
  auto attr = [&](int col) { return static_cast<int>(seen[static_cast<std::size_t>(2 * (kRow * 80 + col) + 1)]); };
  // The first colour is the field's, the second the cell under the cursor, and the third the whole
  // field once the edit is over.
  EXPECT_EQ(attr(kCol), AttrOf(1));
  EXPECT_EQ(attr(kCol + 1), AttrOf(2));
  EXPECT_EQ(attr(kCol + 3), AttrOf(1));
  EXPECT_EQ(Cells(kRow, kCol, 4), "abcd");
  for (int c = kCol; c < kCol + 4; ++c) EXPECT_EQ(console.AttrAt(kRow, c), AttrOf(3));
  EXPECT_EQ(gDisplay.row, 0);
  EXPECT_EQ(gDisplay.col, 0);
}

TEST_F(LineEditorTest, FieldEditNormalisesDrawsAndStores) {
  VarDesc d;
  GET_DESC("edit_n4", d);
  console.Key('7');
  console.Key(9);
  int key = 0;
  // Index 0 edits the first element, the one V_GET calls 1, while index 3 further down is element
  // 3. The typed 7 is stored and redrawn right-aligned.
  VD_EDIT(kCol, kRow, 0, d, key);
  EXPECT_EQ(key, 9);
  EXPECT_EQ(V_GET("edit_n4", 1), "   7");
  EXPECT_EQ(Cells(kRow, kCol, 4), "   7");

  GET_DESC("edit_s32", d);
  console.Type("drei");
  console.Key(13);
  VD_EDIT(kCol, kRow, 3, d, key);
  EXPECT_EQ(Trimmed(V_GET("edit_s32", 3)), "drei");
  EXPECT_EQ(Trimmed(V_GET("edit_s32", 2)), "");
}

TEST_F(LineEditorTest, FieldEditBeyondTheElementsIsFatal) {
  VarDesc d;
  GET_DESC("edit_s32", d);
  console.Key(13);
  int key = 0;
  // The fatal error arrives as an exception, so the test can go on to read the message in the
  // bottom row. Index 4 is reported there as 3.
  EXPECT_THROW(VD_EDIT(kCol, kRow, 4, d, key), platform::ProgramExit);
  EXPECT_NE(Row(24).find("VD_GET: Index out of Range: edit_s32[    3]"), std::string::npos);
}

}  // namespace
