// A typical screen of the program for frame tests and benchmarks: a shaded
// background, a title bar, a framed menu window and a status line.
#pragma once

#include "platform/console.h"

namespace vt_test {

platform::TextPage ScreenOfWindows();

}  // namespace vt_test
