#include "tests/support/framework_fixture.h"

#include "framework/core/startup.h"
#include "framework/modules.h"

void FrameworkTest::Start(const std::vector<std::string>& args) {
  StartFrameworkModules(args);
  StartModules("", "");
}
