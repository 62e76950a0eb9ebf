#include <gtest/gtest.h>

#include "framework/core/text.h"
#include "tests/masks/mask_fixture.h"
#include "tests/support/case_name.h"

namespace {

struct TemplateErrorCase {
  const char* line;
  int status;
  const char* detail;
  friend void PrintTo(const TemplateErrorCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }
};

class TemplateErrorTest : public MaskTest, public ::testing::WithParamInterface<TemplateErrorCase> {};

TEST_P(TemplateErrorTest, RecordsTheErrorAndDropsTheLine) {
  const TemplateErrorCase& c = GetParam();
  mask().Open(0, 0, 0, "Titel");
  // A good line goes in first, so the counts of 1 below show that the failing line alone was taken
  // back.
  mask().AddLine("gut |edit_n4]");
  mask().AddLine(c.line);
  EXPECT_EQ(mask().Status, c.status) << c.line;
  EXPECT_EQ(mask().ErrText, c.detail) << c.line;
  EXPECT_EQ(mask().LineCount, 1) << c.line;
  EXPECT_EQ(mask().FieldCount, 1) << "the dropped line's fields go with it: " << c.line;
}

// Long details are cut: 20 characters of an unclosed mark, 30 of a name. The colours of |* are
// split at the first two commas, so 1,2,3,4 leaves 3,4 as the third, which is no number. edit_s32
// has 3 elements, so [4] is well formed but too high (-207), while [x] and [-1] are not accepted
// as indexes at all (-206).
INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateErrorTest,
    ::testing::Values(TemplateErrorCase{"abc|def", -202, "|def"},
                      TemplateErrorCase{"|edit_n4] |12345678901234567890123", -202, "|1234567890123456789"},
                      TemplateErrorCase{"|#65]x", -203, "65"}, TemplateErrorCase{"|#x]", -203, "x"},
                      TemplateErrorCase{"|#-1]", -203, "-1"}, TemplateErrorCase{"|*1]", -204, "1"},
                      TemplateErrorCase{"|*1,2]", -204, "2"}, TemplateErrorCase{"|*a,2,3]", -204, "a"},
                      TemplateErrorCase{"|*1,2,99]", -204, "99"}, TemplateErrorCase{"|*1,2,3,4]", -204, "3,4"},
                      TemplateErrorCase{"|nosuch]", -205, "nosuch"}, TemplateErrorCase{"|]", -205, ""},
                      TemplateErrorCase{"|EDIT_N4]", -205, "EDIT_N4"},
                      TemplateErrorCase{"|abcdefghijabcdefghijabcdefghijXYZ]", -205,
                                        "abcdefghijabcdefghijabcdefghij"},
                      TemplateErrorCase{"|edit_s32[-1]", -206, "-1"}, TemplateErrorCase{"|edit_s32[x]", -206, "x"},
                      TemplateErrorCase{"|edit_s32[4]", -207, "edit_s32:4"},
                      TemplateErrorCase{"|edit_s1[7]", -207, "edit_s1:7"},
                      TemplateErrorCase{"|@x,edit_n4]", -208, "x,edit_n4"},
                      TemplateErrorCase{"|@3,nosuch]", -205, "nosuch"}),
    testing_support::CaseName());

using TemplateTest = MaskTest;

TEST_F(TemplateTest, FieldsTakeTheirPlaceholderAndColumn) {
  // The q must not turn up in Text, which holds blanks where the values go.
  V_SET("edit_s1", 6, "q");
  mask().Open(0, 0, 0, "");
  // Columns count from 1: ab 1-2, edit_n4 3-6, cd 7-8, edit_s8 cut to 3 at 9-11, edit_s1 at 12,
  // edit_s32 13-44 and x at 45.
  mask().AddLine("ab|edit_n4]cd|@3,edit_s8]|@edit_s1[6]|edit_s32[3]x");
  ASSERT_EQ(mask().Status, 0);
  const MaskLine& line = mask().Lines[1];
  EXPECT_EQ(line.Text, "ab    cd    " + Spaces(32) + "x");
  EXPECT_EQ(line.VisibleLength, 45);
  ASSERT_EQ(mask().FieldCount, 4);
  // Pointing at element 0 keeps f[n] equal to field number n.
  const MaskField* f = &mask().Fields[0];
  EXPECT_TRUE(f[1].Editable);
  EXPECT_EQ(f[1].Column, 3);
  EXPECT_EQ(f[1].Var, FIND_VAR("edit_n4"));
  EXPECT_FALSE(f[2].Editable);
  EXPECT_EQ(f[2].FixedWidth, 3);
  EXPECT_EQ(f[2].Column, 9);
  EXPECT_FALSE(f[3].Editable);
  EXPECT_EQ(f[3].FixedWidth, 0);
  EXPECT_EQ(f[3].Index, 6);
  EXPECT_EQ(f[3].Column, 12);
  EXPECT_EQ(f[4].Index, 3);
  EXPECT_EQ(f[4].Column, 13);
  EXPECT_EQ(f[4].Line, 1);
}

TEST_F(TemplateTest, ColourChangesAreStoredButNotCounted) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|#12]abc");
  mask().AddLine("x|#3]y");
  EXPECT_EQ(mask().Lines[1].VisibleLength, 3);
  // A colour change becomes two bytes, 1Bh and the colour number. The literal is split because a,
  // b and c are hex digits and would be read into the escape before them.
  EXPECT_EQ(mask().Lines[1].Text, "\x1b\x0c" "abc");
  EXPECT_EQ(mask().Lines[1].StartColor, 7);
  EXPECT_EQ(mask().Lines[2].StartColor, 12);
  EXPECT_EQ(mask().TextColor, 3);
}

TEST_F(TemplateTest, EditorColoursApplyToTheFieldsAfterThem) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("|f_a]|*1,2,3]|f_b]");
  ASSERT_EQ(mask().FieldCount, 2);
  // A field keeps the colours in force when it was parsed, so a later |* does not reach back.
  const MaskField& before = mask().Fields[1];
  const MaskField& after = mask().Fields[2];
  EXPECT_EQ((std::vector<int>{before.FieldColor, before.CursorColor, before.DoneColor}), (std::vector<int>{14, 15, 9}));
  EXPECT_EQ((std::vector<int>{after.FieldColor, after.CursorColor, after.DoneColor}), (std::vector<int>{1, 2, 3}));
  mask().Open(0, 0, 0, "");
  EXPECT_EQ(mask().FieldColor, 14);
  EXPECT_EQ(mask().Lines[0].StartColor, 8);
  EXPECT_EQ(mask().TextColor, 7);
}

TEST_F(TemplateTest, LinesAfterAnErrorAreDroppedUntilStatusIsReset) {
  mask().Open(0, 0, 0, "");
  mask().AddLine("abc|def");
  mask().AddLine("ganz normal");
  EXPECT_EQ(mask().Status, -202);
  EXPECT_EQ(mask().LineCount, 0);
  // Show with an error pending sets Status back to 0, which lets AddLine accept lines again.
  mask().Show();
  EXPECT_EQ(mask().Status, 0);
  mask().AddLine("jetzt wieder");
  EXPECT_EQ(mask().LineCount, 1);
}

TEST_F(TemplateTest, LineAndFieldLimits) {
  mask().Open(0, 0, 0, "");
  // AddLine takes 25 body lines, more than the 22 a window can show; the height is a separate
  // check when the mask is laid out.
  for (int i = 0; i < 25; ++i) mask().AddLine("x");
  EXPECT_EQ(mask().Status, 0);
  mask().AddLine("x");
  EXPECT_EQ(mask().Status, -200);
  EXPECT_EQ(mask().ErrText, "");
  EXPECT_EQ(mask().LineCount, 25);

  Mask small(5, 300);  // both limits out of range: 25 lines, 200 fields
  EXPECT_EQ(small.MaxLines, 25);
  EXPECT_EQ(small.MaxFields, 200);
  Mask tiny(10, 10);
  tiny.Open(0, 0, 0, "");
  // Two lines of five fields fill the limit of 10 exactly; one variable may stand in several
  // fields.
  tiny.AddLine("|f_a]|f_a]|f_a]|f_a]|f_a]");
  tiny.AddLine("|f_a]|f_a]|f_a]|f_a]|f_a]");
  EXPECT_EQ(tiny.FieldCount, 10);
  tiny.AddLine("|f_b]");
  EXPECT_EQ(tiny.Status, -201);
  EXPECT_EQ(tiny.FieldCount, 10);
  EXPECT_EQ(tiny.LineCount, 2);
}

TEST_F(TemplateTest, TitleWithAnErrorLeavesNoOldTitleBehind) {
  mask().Open(0, 0, 0, "Alter Titel");
  mask().Open(0, 0, 0, "Neu |nosuch]");
  EXPECT_EQ(mask().Status, -205);
  EXPECT_EQ(mask().Lines[0].Text, "");
  EXPECT_EQ(mask().FieldCount, 0);
}

}  // namespace
