/*
 * Brings up the framework for a test and reads cells back from its screen.
 */
#include "tests/support/framework_fixture.h"

#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/cp437.h"

void FrameworkTest::Start(const std::vector<std::string>& args) {
  StartFrameworkModules(args);
  StartModules("", "");
}

std::string FrameworkTest::At(int r, int c, int n) const {
  // Cut before the conversion, while one byte is one cell; in UTF-8 an umlaut takes two.
  return platform::Cp437ToUtf8(console.Row(r).substr(static_cast<std::size_t>(c), static_cast<std::size_t>(n)));
}
