/*
 * Parses variable descriptors such as "K5:2[3]" with GETVARDAT and compares the resulting VarDesc
 * with expected numbers. A parameter table covers the accepted grammar, including odd but
 * tolerated spellings, and a separate test covers descriptors that stop the program. VarsTest
 * supplies the started framework and FatalLine, which catches that stop.
 */
#include <gtest/gtest.h>

#include "framework/variables/vars.h"
#include "tests/support/case_name.h"
#include "tests/variables/vars_fixture.h"

namespace {

struct DescriptorCase {
  const char* descriptor;
  std::int16_t type, width, digits, decimals, count, total;
  // GoogleTest finds this by argument-dependent lookup and shows the descriptor in reports instead
  // of the raw bytes of the struct.
  friend void PrintTo(const DescriptorCase& c, std::ostream* os) { *os << c.descriptor; }
};

class DescriptorTest : public VarsTest, public ::testing::WithParamInterface<DescriptorCase> {};

TEST_P(DescriptorTest, ParsesIntoDescriptor) {
  const DescriptorCase& c = GetParam();
  VarDesc d;
  d.Name = "keep";
  // A stale offset is planted in d but not in expected, so parsing has to bring it back to a fresh
  // VarDesc's value, while the name, equal on both sides, must survive.
  d.Offset = 77;
  GETVARDAT(c.descriptor, d);
  VarDesc expected;
  expected.Name = "keep";
  expected.Type = c.type;
  expected.Width = c.width;
  expected.Digits = c.digits;
  expected.Decimals = c.decimals;
  expected.Count = c.count;
  expected.Total = c.total;
  EXPECT_EQ(d, expected) << c.descriptor << ": type " << d.Type << " width " << d.Width << " digits "
                         << d.Digits << " decimals " << d.Decimals << " count " << d.Count
                         << " total " << d.Total << " offset " << d.Offset;
}

using namespace vartype;
// Total is width times count: "b6:1[2]" needs 6 + point + 1 = 8 characters, twice, so 16. K adds
// one more place for a trailing sign, hence 9 for "K5:2]". Unknown form digits fall back to a
// default, as T7 does to T3, and a missing or empty count in brackets gives 0 elements.
INSTANTIATE_TEST_SUITE_P(
    Grammar, DescriptorTest,
    ::testing::Values(
        DescriptorCase{"S40[4]", S, 40, 0, 0, 4, 160},
        DescriptorCase{"N2]", N, 2, 0, 0, 1, 2},
        DescriptorCase{"S8", S, 8, 0, 0, 1, 8},
        DescriptorCase{"s25]", S, 25, 0, 0, 1, 25},
        DescriptorCase{"N4kg]", N, 4, 0, 0, 1, 4},
        DescriptorCase{"K5:2]", K, 9, 5, 2, 1, 9},
        DescriptorCase{"K3]", K, 5, 3, 0, 1, 5},
        DescriptorCase{"B5:2]", B, 8, 5, 2, 1, 8},
        DescriptorCase{"B5]", B, 5, 5, 0, 1, 5},
        DescriptorCase{"b6:1[2]", B, 8, 6, 1, 2, 16},
        DescriptorCase{"T1]", T, 2, 1, 0, 1, 2},
        DescriptorCase{"T2]", T, 5, 2, 0, 1, 5},
        DescriptorCase{"T3]", T, 8, 3, 0, 1, 8},
        DescriptorCase{"T4]", T, 10, 4, 0, 1, 10},
        DescriptorCase{"T7]", T, 8, 3, 0, 1, 8},
        DescriptorCase{"T]", T, 8, 3, 0, 1, 8},
        DescriptorCase{"Z1]", Z, 2, 1, 0, 1, 2},
        DescriptorCase{"Z3]", Z, 8, 3, 0, 1, 8},
        DescriptorCase{"Z9]", Z, 5, 2, 0, 1, 5},
        DescriptorCase{"D1]", D1, 9, 0, 0, 1, 9},
        DescriptorCase{"D2]", D2, 9, 0, 0, 1, 9},
        DescriptorCase{"D3]", D3, 11, 0, 0, 1, 11},
        DescriptorCase{"D4[2]", D4, 11, 0, 0, 2, 22},
        DescriptorCase{"D5]", D2, 9, 0, 0, 1, 9},
        DescriptorCase{"H]", H, 3, 0, 0, 1, 3},
        DescriptorCase{"H7]", H, 3, 0, 0, 1, 3},
        DescriptorCase{"G]", G, 11, 0, 0, 1, 11},
        DescriptorCase{"L[6]", L, 1, 0, 0, 6, 6},
        DescriptorCase{"S10[3", S, 10, 0, 0, 0, 0},
        DescriptorCase{"S10[]", S, 10, 0, 0, 0, 0}),
    testing_support::CaseName());

using DescriptorErrorTest = VarsTest;

// The message quotes the descriptor up to its bracket. An empty one leaves nothing to quote, and
// FatalLine trims the blank tail of the row.
TEST_F(DescriptorErrorTest, UnknownTypeLetterIsFatalWithTheCutDescriptor) {
  VarDesc d;
  EXPECT_EQ(FatalLine([&] { GETVARDAT("X5]", d); }), "GETVARDAT: Ungültige Variablendefinition X5");
  EXPECT_EQ(FatalLine([&] { GETVARDAT("q12[3]", d); }), "GETVARDAT: Ungültige Variablendefinition q12");
  EXPECT_EQ(FatalLine([&] { V_DECLARE("leer", ""); }), "GETVARDAT: Ungültige Variablendefinition");
}

}  // namespace
