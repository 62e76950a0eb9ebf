// Screen checks that say why: the answer carries the whole screen either way,
// so a failing EXPECT_TRUE or EXPECT_FALSE shows what was on it instead of a
// bare "Actual: false".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Whether the screen (rows joined by '\n') holds the text.
testing::AssertionResult ScreenContains(std::string_view screen, std::string_view text);
// Whether one of the screens holds the text; on failure all of them are shown.
testing::AssertionResult AnyScreenContains(const std::vector<std::string>& screens, std::string_view text);
// Whether the row begins with the text; the answer shows the whole screen.
testing::AssertionResult RowStartsWith(std::string_view row, std::string_view start, std::string_view screen);

}  // namespace testing_support
