/*
 * Checks how V_FORMAT turns typed text into the fixed-width form in which a variable is stored.
 * Each case parses a descriptor, formats an input in place and compares the result, blanks
 * included. The tables are grouped by kind of value and show where bad input becomes blank,
 * becomes zero or is kept. Further tests compare V_FORMAT with V_EMPTY for empty text, and check
 * the century chosen for two-digit years, which depends on the start date.
 */
#include <gtest/gtest.h>

#include "framework/core/startup.h"
#include "framework/variables/vars.h"
#include "tests/support/case_name.h"
#include "tests/variables/vars_fixture.h"

namespace {

// Gives a descriptor without declaring a variable, so formatting is tested apart from the registry
// and its store.
VarDesc Parse(const char* descriptor) {
  VarDesc d;
  GETVARDAT(descriptor, d);
  return d;
}

struct FormatCase {
  const char* descriptor;
  const char* input;
  const char* stored;
  // The input goes through PrintToString, which puts it in quotes, so blanks and empty texts stay
  // visible in the report.
  friend void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.descriptor << " " << ::testing::PrintToString(std::string(c.input));
  }
};

// The start day is 15.06.2024 (VarsTest).
class FormatTest : public VarsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, NormalisesIntoTheStoredForm) {
  const FormatCase& c = GetParam();
  // V_FORMAT overwrites its argument, so it needs a copy; c.input is still there for the failure
  // message.
  std::string text = c.input;
  V_FORMAT(text, Parse(c.descriptor));
  EXPECT_EQ(text, c.stored) << c.descriptor << " with '" << c.input << "'";
}

// A flag looks at the first character alone: "ja" and "Y" give X, but " x" starts with a blank and
// counts as no.
INSTANTIATE_TEST_SUITE_P(
    Text, FormatTest,
    ::testing::Values(FormatCase{"S5]", "abcdefg", "abcde"}, FormatCase{"S5]", "ab", "ab   "},
                      FormatCase{"S3]", "", "   "}, FormatCase{"L]", "ja", "X"}, FormatCase{"L]", "Y", "X"},
                      FormatCase{"L]", "n", " "}, FormatCase{"L]", " x", " "}),
    testing_support::CaseName());

// Zero, negative numbers, text without leading digits and numbers wider than the field all become
// blank, so a stored blank does not tell which was typed. Digits before other characters count, as
// in "12abc", and leading zeros are dropped.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, FormatTest,
    ::testing::Values(FormatCase{"N2]", "7", " 7"}, FormatCase{"N2]", "0", "  "}, FormatCase{"N2]", "-4", "  "},
                      FormatCase{"N2]", "abc", "  "}, FormatCase{"N2]", "123", "  "},
                      FormatCase{"N2]", "99", "99"}, FormatCase{"N4]", "12abc", "  12"},
                      FormatCase{"N4]", "  0042", "  42"}, FormatCase{"N10]", "2147483647", "2147483647"},
                      FormatCase{"N12]", "1234567890", "  1234567890"}, FormatCase{"N10]", "5", "         5"}),
    testing_support::CaseName());

// A comma works as the decimal point. K moves the minus behind the number and keeps that place
// blank otherwise, so "-3" becomes "    3.00-". When the number does not fit, K blanks the 8
// places and still shows the sign: 1000000.00 needs 10. B without decimals keeps all digits of
// "12345" even though the field has 3.
INSTANTIATE_TEST_SUITE_P(
    Decimals, FormatTest,
    ::testing::Values(FormatCase{"B5:2]", "3,14159", "    3.14"}, FormatCase{"B5:2]", "2.345", "    2.35"},
                      FormatCase{"B5:2]", "-2.5", "   -2.50"}, FormatCase{"B5]", "12.7", "   13"},
                      FormatCase{"B3]", "12345", "12345"}, FormatCase{"B4:1]", "x", "   0.0"},
                      FormatCase{"K5:2]", "12.50-", "   12.50-"}, FormatCase{"K5:2]", "12.5", "   12.50 "},
                      FormatCase{"K5:2]", "-3", "    3.00-"}, FormatCase{"K5:2]", "0", "    0.00 "},
                      FormatCase{"K5:2]", "1000000", "         "}, FormatCase{"K5:2]", "-1000000", "        -"},
                      FormatCase{"K3]", "7,6", "   8 "}),
    testing_support::CaseName());

// An ampersand introduces a hexadecimal number and a quotation mark a character, whose code is
// taken: A gives 65. Values outside 0 to 255 and a prefix with nothing behind it become 0, while
// blank input stays blank.
INSTANTIATE_TEST_SUITE_P(
    Bytes, FormatTest,
    ::testing::Values(FormatCase{"H]", "&FF", "255"}, FormatCase{"H]", "&0a", " 10"},
                      FormatCase{"H]", "\"A", " 65"}, FormatCase{"H]", "\"", "  0"},
                      FormatCase{"H]", "300", "  0"}, FormatCase{"H]", "-1", "  0"},
                      FormatCase{"H]", "   ", "   "}, FormatCase{"H]", "42", " 42"},
                      FormatCase{"H]", "&", "  0"}),
    testing_support::CaseName());

// Digits without separators are read in pairs, and with separators each part is filled up to two
// digits. "2512" lacks a year and takes it from the start day, 2024. No calendar check is made:
// 31.02. and month 13 are kept. T4 adds the century, so 99 gives 1999 and 33 gives 2033, unless
// four digits were typed.
INSTANTIATE_TEST_SUITE_P(
    Dates, FormatTest,
    ::testing::Values(FormatCase{"T1]", "5", "05"}, FormatCase{"T2]", "2512", "25.12"},
                      FormatCase{"T2]", "1.2", "01.02"}, FormatCase{"T2]", "x", "     "},
                      FormatCase{"T3]", "251299", "25.12.99"}, FormatCase{"T3]", "2512", "25.12.24"},
                      FormatCase{"T3]", "1.2.3", "01.02.03"}, FormatCase{"T3]", "1-2/3", "01.02.03"},
                      FormatCase{"T3]", "        ", "        "}, FormatCase{"T3]", "25.12.2024", "25.12.00"},
                      FormatCase{"T3]", "31.02.99", "31.02.99"}, FormatCase{"T3]", "45.13.99", "45.13.99"},
                      FormatCase{"T3]", "1.2.3.4", "01.02.34"}, FormatCase{"T4]", "251299", "25.12.1999"},
                      FormatCase{"T4]", "251233", "25.12.2033"}, FormatCase{"T4]", "25121999", "25.12.1999"},
                      FormatCase{"T4]", "1/2/3", "01.02.2003"}, FormatCase{"T4]", "2512", "25.12.2024"},
                      FormatCase{"T4]", "25.12", "25.12.2000"}, FormatCase{"T4]", "1.2.1875", "01.02.1875"},
                      FormatCase{"T4]", "abc", "          "}),
    testing_support::CaseName());

// D1 shows zero as blank, D2 and D4 as 0.00, and a number that does not fit ends in the same form
// as zero. 1234567.00 has 10 characters: too many for the 9 of D1, but not for the 11 of D3. D3
// shows 0.001 as 0.00 because the value itself is not zero.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatTest,
    ::testing::Values(FormatCase{"D1]", "0", "         "}, FormatCase{"D2]", "0", "     0.00"},
                      FormatCase{"D1]", "1234567", "         "}, FormatCase{"D1]", "2,5", "     2.50"},
                      FormatCase{"D2]", "-3.456", "    -3.46"}, FormatCase{"D3]", "1234567", " 1234567.00"},
                      FormatCase{"D3]", "0.001", "       0.00"}, FormatCase{"D4]", "x", "       0.00"},
                      FormatCase{"D4]", "123456789", "       0.00"}),
    testing_support::CaseName());

// Beyond the range of the reals: as a number too wide for any field.
INSTANTIATE_TEST_SUITE_P(
    Overflow, FormatTest,
    ::testing::Values(FormatCase{"D1]", "1e999", "         "}, FormatCase{"D2]", "-1e999", "     0.00"},
                      FormatCase{"D3]", "1e307", "           "}, FormatCase{"K5:2]", "-1e999", "        -"},
                      FormatCase{"B5:2]", "1e999", "         "}, FormatCase{"B5]", "1e999", "      "}),
    testing_support::CaseName());

// A closing # asks for the check digit to be computed, so "123#" becomes 1236. A number typed with
// its digit is checked: 1236 passes, 1237 is blanked. Blanks between digits are ignored, but a #
// in the middle makes the text invalid.
INSTANTIATE_TEST_SUITE_P(
    CheckDigits, FormatTest,
    ::testing::Values(FormatCase{"G]", "123#", "1236       "}, FormatCase{"G]", "1236", "1236       "},
                      FormatCase{"G]", "1237", "           "}, FormatCase{"G]", "12a4", "           "},
                      FormatCase{"G]", "1 2 3 #", "1236       "}, FormatCase{"G]", "#", "0          "},
                      FormatCase{"G]", "1#2#", "           "}, FormatCase{"G]", "   ", "           "}),
    testing_support::CaseName());

// Parts are padded and missing seconds become 00. Ranges are not checked, so 99:99 is kept, and
// "0" is midnight rather than an empty time.
INSTANTIATE_TEST_SUITE_P(
    Times, FormatTest,
    ::testing::Values(FormatCase{"Z1]", "7", "07"}, FormatCase{"Z2]", "9.5", "09:05"},
                      FormatCase{"Z2]", "1230", "12:30"}, FormatCase{"Z2]", "99:99", "99:99"},
                      FormatCase{"Z2]", "0", "00:00"}, FormatCase{"Z3]", "123045", "12:30:45"},
                      FormatCase{"Z3]", "1:2", "01:02:00"}),
    testing_support::CaseName());

struct EmptyCase {
  const char* descriptor;
  const char* empty;
  friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.descriptor; }
};

class EmptyFormTest : public VarsTest, public ::testing::WithParamInterface<EmptyCase> {};

// Both ways to the empty form must agree, since a cleared variable and one set to empty text
// should read the same.
TEST_P(EmptyFormTest, EmptyTextGivesTheEmptyForm) {
  const EmptyCase& c = GetParam();
  EXPECT_EQ(V_EMPTY(Parse(c.descriptor)), c.empty) << c.descriptor;
  std::string text;
  V_FORMAT(text, Parse(c.descriptor));
  EXPECT_EQ(text, c.empty) << c.descriptor;
}

// Empty is not the same as unreadable: B gives blanks here, though the text "x" gives 0.0. K0:2
// has no place before the point, so its zero is written ".00 ".
INSTANTIATE_TEST_SUITE_P(
    AllTypes, EmptyFormTest,
    ::testing::Values(EmptyCase{"S5]", "     "}, EmptyCase{"N3]", "   "}, EmptyCase{"B5:2]", "        "},
                      EmptyCase{"K5:2]", "    0.00 "}, EmptyCase{"K1:1]", "0.0 "}, EmptyCase{"K0:2]", ".00 "},
                      EmptyCase{"H]", "   "}, EmptyCase{"T1]", "  "}, EmptyCase{"T4]", "          "},
                      EmptyCase{"D1]", "         "}, EmptyCase{"D2]", "     0.00"},
                      EmptyCase{"D3]", "           "}, EmptyCase{"D4]", "       0.00"},
                      EmptyCase{"G]", "           "}, EmptyCase{"L]", " "}, EmptyCase{"Z3]", "        "}),
    testing_support::CaseName());

struct CenturyCase {
  int todayYear, yy, century;
  friend void PrintTo(const CenturyCase& c, std::ostream* os) { *os << "in " << c.todayYear << " year " << c.yy; }
};

// Built on FrameworkTest instead of VarsTest, because the date has to be set before Start and
// VarsTest has already started with a fixed one.
class CenturyTest : public FrameworkTest, public ::testing::WithParamInterface<CenturyCase> {};

TEST_P(CenturyTest, TwoDigitYearsFallIntoAWindowAroundTheStartYear) {
  const CenturyCase& c = GetParam();
  console.SetDate({c.todayYear, 1, 1});
  Start();
  EXPECT_EQ(CenturyOf(c.yy), c.century) << c.todayYear << " / " << c.yy;
  // The year needs both digits, so 9 is sent as "010109". The first digit is wrapped in a string
  // because adding a char to the literal would move a pointer instead of appending.
  std::string text = "0101" + std::string(1, static_cast<char>('0' + c.yy / 10)) + static_cast<char>('0' + c.yy % 10);
  V_FORMAT(text, Parse("T4]"));
  EXPECT_EQ(text, "01.01." + std::to_string(c.century + c.yy));
}

// The cases sit on both sides of the window's edge. In 2024 the last year taken as 20xx is 33; in
// 1999 and in 2000 it is 09, so the edge is not a fixed distance from the start year.
INSTANTIATE_TEST_SUITE_P(Windows, CenturyTest,
                         ::testing::Values(CenturyCase{2024, 33, 2000}, CenturyCase{2024, 34, 1900},
                                           CenturyCase{2024, 0, 2000}, CenturyCase{1999, 9, 2000},
                                           CenturyCase{1999, 10, 1900}, CenturyCase{1999, 99, 1900},
                                           CenturyCase{2000, 9, 2000}, CenturyCase{2000, 10, 1900}),
    testing_support::CaseName());

}  // namespace
