// Readable, stable names for parametrized tests. Give the case type a PrintTo
// that says what the case is about (gtest also shows it as GetParam() in
// --gtest_list_tests); then
//
//   INSTANTIATE_TEST_SUITE_P(Keys, EditTest, ::testing::Values(...), testing_support::CaseName());
//
// names every case "<index>_<that text>" in letters, digits and '_'.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// The text as a test name: runs of anything but letters and digits become one
// '_', none at the ends; at most 60 characters.
std::string TestNameOf(std::string_view text);

struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    const std::string text = TestNameOf(::testing::PrintToString(info.param));
    return std::to_string(info.index) + (text.empty() ? "" : "_" + text);
  }
};

}  // namespace testing_support
