/*
 * Builds gtest results that carry their own explanation. Each check first decides whether it holds
 * and then streams the wording and the screen text into the result, so the message is right for
 * EXPECT_TRUE and EXPECT_FALSE alike.
 */
#include "tests/support/screen_check.h"

namespace testing_support {
namespace {

testing::AssertionResult Answer(bool holds) {
  return holds ? testing::AssertionSuccess() : testing::AssertionFailure();
}

}  // namespace

testing::AssertionResult ScreenContains(std::string_view screen, std::string_view text) {
  const bool holds = screen.find(text) != std::string_view::npos;
  return Answer(holds) << '"' << text << (holds ? "\" is" : "\" is not") << " on the screen:\n" << screen;
}

// The first screen that matches decides, and its index, counted from 0, is named with its text.
// With an empty list the check fails and reports 0 screens.
testing::AssertionResult AnyScreenContains(const std::vector<std::string>& screens, std::string_view text) {
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (screens[i].find(text) != std::string::npos)
      return testing::AssertionSuccess()
             << '"' << text << "\" is on screen " << i << " of " << screens.size() << ":\n"
             << screens[i];
  testing::AssertionResult result = testing::AssertionFailure();
  result << '"' << text << "\" is on none of the " << screens.size() << " screens seen";
  for (std::size_t i = 0; i < screens.size(); ++i) result << "\n--- screen " << i << ":\n" << screens[i];
  return result;
}

// The row is passed apart from the screen and is not looked up in it; the screen serves the
// message only.
testing::AssertionResult RowStartsWith(std::string_view row, std::string_view start,
                                       std::string_view screen) {
  const bool holds = row.starts_with(start);
  return Answer(holds) << "the row " << (holds ? "begins" : "does not begin") << " with \"" << start
                       << "\" on the screen:\n"
                       << screen;
}

}  // namespace testing_support
