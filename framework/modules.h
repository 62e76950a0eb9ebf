// The start code of every framework module, run in the fixed order VELTOR, VARS,
// MASKED2, NET_IO, WINDOWS, DRUCKER, LISTGEN, SHOW. Each resets its module's
// state and registers with the module registry; StartModules then runs the
// registered procedures. A test calls this to get a fresh framework.
#pragma once

#include <string>
#include <vector>

void StartFrameworkModules(const std::vector<std::string>& args);
