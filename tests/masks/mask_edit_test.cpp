/*
 * Runs the mask editor against scripted keys and checks where the typed characters end up. The
 * keys are queued on the console first, then Edit reads them and returns at a key that ends
 * editing; Status holds that key, or a negative code when Edit could not start. Field numbers run
 * through the title and then the body lines, starting at 1 and counting show-only fields. A script
 * therefore has to finish with an ending key, for example ESC (27), or Edit would go on reading
 * past its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/colors.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "tests/masks/mask_fixture.h"
#include "tests/support/case_name.h"

namespace {

// A key of a script: an ordinary key (code) or an extended key (scan code).
struct K {
  int code;
  bool extended = false;
};
K Ext(int scan) { return {scan, true}; }

class MaskEditTest : public MaskTest {
 protected:
  void Script(std::initializer_list<K> keys) {
    // The keys are just queued here; nothing happens until Edit reads them, so Script has to come
    // before Edit.
    for (const K& k : keys) k.extended ? console.Extended(k.code) : console.Key(k.code);
  }
  // Fields are stored padded to their width, so trimming lets a five-character field compare equal
  // to "x"; tests about the padding itself call V_GET.
  std::string Value(const char* name) { return Trimmed(V_GET(name, 1)); }

  // Fields 1 and 2 show-only, 3 and 4 editable.
  void OpenFourFields() {
    mask().Open(0, 0, 0, "Vier Felder");
    mask().AddLine("|@f_a] |@f_b]");
    mask().AddLine("|f_c]");
    mask().AddLine("|f_d]");
  }
};

struct FourFieldCase {
  const char* what;
  std::vector<K> keys;
  const char* c;
  const char* d;
  int status;
  friend void PrintTo(const FourFieldCase& c, std::ostream* os) { *os << c.what; }
};

// MaskEditTest already derives from the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class FourFieldTest : public MaskEditTest, public ::testing::WithParamInterface<FourFieldCase> {};

TEST_P(FourFieldTest, FieldChoice) {
  const FourFieldCase& c = GetParam();
  OpenFourFields();
  for (const K& k : c.keys) k.extended ? console.Extended(k.code) : console.Key(k.code);
  mask().Edit(3);
  EXPECT_EQ(mask().Status, c.status) << c.what;
  EXPECT_EQ(Value("f_c"), c.c) << c.what;
  EXPECT_EQ(Value("f_d"), c.d) << c.what;
  // A key left over means Edit stopped too early, even when both values happen to match.
  EXPECT_EQ(console.KeysLeft(), 0u) << c.what;
}

// Typing inserts at the cursor, and a field that is entered again starts at position 1. Tab on the
// last field thus turns "y" into "zy", and F1 (scan code 59) turns "1" into "21". The fields are
// five wide: four Rights reach position 5 and the fifth leaves for f_d.
INSTANTIATE_TEST_SUITE_P(
    Keys, FourFieldTest,
    ::testing::Values(
        FourFieldCase{"Enter moves on, Enter on the last field ends", {{'x'}, {13}, {'y'}, {13}}, "x", "y", 13},
        FourFieldCase{"Tab on the last field stays", {{13}, {'y'}, {9}, {'z'}, {13}}, "", "zy", 13},
        FourFieldCase{"Shift+Tab on the first field stays", {Ext(15), {'a'}, {13}, {13}}, "a", "", 13},
        FourFieldCase{"Tab and Shift+Tab move", {{9}, {'d'}, Ext(15), {'c'}, {27}}, "c", "d", 27},
        FourFieldCase{"Down and Up move by line", {Ext(80), {'d'}, Ext(72), {'c'}, {27}}, "c", "d", 27},
        FourFieldCase{"PgDn and PgUp go to the last and first field",
                      {Ext(81), {'d'}, Ext(73), {'c'}, {27}}, "c", "d", 27},
        FourFieldCase{"Up on the first editable field stays (show-only fields above)",
                      {Ext(72), {'c'}, {27}}, "c", "", 27},
        FourFieldCase{"ESC on the first field", {{'q'}, {27}}, "q", "", 27},
        FourFieldCase{"a function key edits the same field again", {{'1'}, Ext(59), {'2'}, {27}}, "21", "", 27},
        FourFieldCase{"Right at the last position acts as Tab",
                      {Ext(77), Ext(77), Ext(77), Ext(77), Ext(77), {'d'}, {13}}, "", "d", 13},
        FourFieldCase{"Left at the first position acts as Shift+Tab", {{13}, Ext(75), {'c'}, {27}}, "c", "", 27}),
    testing_support::CaseName());

// -213 means the start field is show-only, -212 that no field has this number, -214 that the mask
// has no editable field. ErrText carries the rejected number for the first two.
TEST_F(MaskEditTest, StartFieldErrors) {
  OpenFourFields();
  mask().Edit(1);
  EXPECT_EQ(mask().Status, -213);
  EXPECT_EQ(mask().ErrText, "1");
  // The error left by the call before does not block this one: Edit sets Status anew.
  mask().Edit(5);
  EXPECT_EQ(mask().Status, -212);
  EXPECT_EQ(mask().ErrText, "5");
  mask().Edit(-1);
  EXPECT_EQ(mask().Status, -212);

  mask().Open(0, 0, 0, "");
  mask().AddLine("|@f_a] |@f_b]");
  mask().Edit(0);
  EXPECT_EQ(mask().Status, -214);
  EXPECT_EQ(mask().ErrText, "");

  mask().Open(0, 0, 0, "");
  mask().AddLine("nur Text");
  mask().Edit(0);
  EXPECT_EQ(mask().Status, -214);
}

TEST_F(MaskEditTest, StartFieldZeroTakesTheFirstEditableField) {
  OpenFourFields();
  Script({{'x'}, {27}});
  mask().Edit(0);
  EXPECT_EQ(Value("f_c"), "x");
}

// Up and Down: the nearest editable field on another line decides the target
// line; there the first field at the cursor's column or right of it is taken,
// else the rightmost one.
struct ColumnCase {
  const char* what;
  std::vector<std::string> lines;
  // Number of the field Edit starts in; key is a scan code, 80 for Down and 72 for Up.
  int start;
  int key;
  const char* target;
  friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.what; }
};

class ColumnRuleTest : public MaskEditTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnRuleTest, UpAndDownChooseByColumn) {
  const ColumnCase& c = GetParam();
  mask().Open(0, 0, 0, "");
  for (const std::string& line : c.lines) mask().AddLine(line);
  ASSERT_EQ(mask().Status, 0) << c.what;
  // The x is typed after the move, so the variable that holds it shows which field was reached.
  Script({Ext(c.key), {'x'}, {27}});
  mask().Edit(c.start);
  EXPECT_EQ(mask().Status, 27) << c.what;
  EXPECT_EQ(Value(c.target), "x") << c.what;
}

const std::string kCol5 = Spaces(4);   // a field right after this starts at column 5
// The field at column 5 fills columns 5 to 9 and the 20 blanks 10 to 29, which puts the next field
// at 30.
const std::string kTo30 = Spaces(20);  // after a field at column 5: the next starts at 30

// With fields at 5 and 30 on the target line, a start at 20 passes over 5 and takes 30; a start at
// 40 finds nothing at or right of it and falls back to the rightmost, again 30; a start at 3 takes
// 5.
INSTANTIATE_TEST_SUITE_P(
    Lines, ColumnRuleTest,
    ::testing::Values(
        ColumnCase{"down from column 20 to the field at 30",
                   {Spaces(19) + "|f_a]", kCol5 + "|f_b]" + kTo30 + "|f_c]", "|f_d]"}, 1, 80, "f_c"},
        ColumnCase{"down from column 40 to the rightmost field, on the last line",
                   {Spaces(39) + "|f_a]", kCol5 + "|f_b]" + kTo30 + "|f_c]"}, 1, 80, "f_c"},
        ColumnCase{"down from column 5 to the field at the same column",
                   {kCol5 + "|f_a]", kCol5 + "|f_b]" + kTo30 + "|f_c]"}, 1, 80, "f_b"},
        ColumnCase{"down from column 3 to the field at 5",
                   {"  |f_a]", kCol5 + "|f_b]" + kTo30 + "|f_c]"}, 1, 80, "f_b"},
        ColumnCase{"up from column 20 to the field at 30",
                   {kCol5 + "|f_a]" + kTo30 + "|f_b]", Spaces(19) + "|f_c]"}, 3, 72, "f_b"},
        ColumnCase{"down skips a line of show-only fields",
                   {Spaces(9) + "|f_a]", Spaces(9) + "|@f_b]", kCol5 + "|f_c]" + kTo30 + "|f_d]"}, 1, 80, "f_d"},
        ColumnCase{"down stays on the last line", {"|f_a]", "|f_b] |f_c]"}, 3, 80, "f_c"},
        ColumnCase{"up to the line above",
                   {kCol5 + "|f_b]", kCol5 + "|f_c]"}, 2, 72, "f_b"}),
    testing_support::CaseName());

// Open parses the title before any AddLine, which gives its field number 1; Up can move back into
// the title line.
TEST_F(MaskEditTest, TitleFieldsAreNumberedFirst) {
  mask().Open(0, 0, 0, "|f_a]");
  mask().AddLine("|f_b]");
  Script({Ext(80), {'b'}, Ext(72), {'a'}, {27}});
  mask().Edit(1);
  EXPECT_EQ(Value("f_a"), "a");
  EXPECT_EQ(Value("f_b"), "b");
}

TEST_F(MaskEditTest, LeftFieldsAreStoredNormalisedAlsoAfterEsc) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|edit_n4] |edit_s8]");
  // Tab leaves the number field and ESC the string field, so both ways out are covered.
  Script({{'7'}, {9}, {'a'}, {'b'}, {27}});
  mask().Edit(1);
  EXPECT_EQ(mask().Status, 27);
  EXPECT_EQ(V_GET("edit_n4", 1), "   7");
  EXPECT_EQ(V_GET("edit_s8", 1), "ab      ");
  // Row is the title line, present even when empty, so the first body line is one below. The 13
  // cells are 4 for the number, a blank and 8 for the string.
  const int r = mask().Row + 1, c = mask().Col;
  EXPECT_EQ(Cells(r, c, 13), "   7 ab      ");
  EXPECT_EQ(console.AttrAt(r, c + 3), AttrOf(9));
}

TEST_F(MaskEditTest, FunctionKeyReeditsTheNormalisedField) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|edit_n4]");
  Script({{'7'}, Ext(59)});
  console.Key('1');  // typed into "   7": "1   " once the 7 falls off
  console.Key(27);
  mask().Edit(1);
  EXPECT_EQ(V_GET("edit_n4", 1), "   1");

  // The field now holds "   1"; the 7 goes in front, pushes the 1 out and is right-aligned. F1 and
  // ESC without typing must then leave "   7" as it is.
  Script({{'7'}, Ext(59), {27}});
  mask().Edit(1);
  EXPECT_EQ(V_GET("edit_n4", 1), "   7");
  EXPECT_EQ(Cells(mask().Row + 1, mask().Col, 4), "   7");
}

TEST_F(MaskEditTest, FieldColoursWhileEditingAndDefaultsAfterwards) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|*1,2,3]|f_a]");
  // Right puts the cursor on position 2, so the cursor cell can be told from the field's first
  // cell.
  Script({Ext(77), {27}});
  mask().Edit(1);
  // While ESC was awaited: the field in colour 1, the cursor cell (position 2) in 2.
  const platform::TextPage& seen = console.Presented();
  const int r = mask().Row + 1, c = mask().Col;
  // A page cell is two bytes, character then attribute, with 80 cells to a row; the + 1 picks the
  // attribute.
  auto attr = [&](int col) { return static_cast<int>(seen[static_cast<std::size_t>(2 * (r * 80 + col) + 1)]); };
  EXPECT_EQ(attr(c), AttrOf(1));
  EXPECT_EQ(attr(c + 1), AttrOf(2));
  EXPECT_EQ(attr(c + 2), AttrOf(1));
  EXPECT_EQ(console.AttrAt(r, c), AttrOf(3));
  // The globals hold the defaults after Edit, so the colours 1, 2, 3 stay confined to this field.
  EXPECT_EQ(gColors.EditFieldColor, 14);
  EXPECT_EQ(gColors.EditCursorColor, 15);
  EXPECT_EQ(gColors.EditDoneColor, 9);
}

// A descendant's hooks are called through the virtual slots.
class CountingMask : public Mask {
 public:
  CountingMask() : Mask(10, 10) {}
  int endEdits = 0;
  void EndEdit() override { ++endEdits; }
  // done is set outright, so this alone decides when Edit returns: F1 ends it here, while the mask
  // of the other tests edits the field again.
  void CheckExit(bool& done) override { done = Status == 27 || Status == key::F1; }
};

TEST_F(MaskEditTest, HooksOfADescendantAreUsed) {
  CountingMask m;
  m.Open(0, 0, 0, "");
  m.AddLine("|f_a]");
  Script({{'z'}, Ext(59)});
  m.Edit(1);
  EXPECT_EQ(m.Status, key::F1);
  EXPECT_EQ(m.endEdits, 1);
  EXPECT_EQ(Value("f_a"), "z");
}

}  // namespace
