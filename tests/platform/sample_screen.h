// Typical screens of the program for frame tests and benchmarks: a shaded
// background, a title bar, a framed menu window and a status line.
#pragma once

#include "platform/console.h"

namespace vt_test {

platform::TextPage ScreenOfWindows();

// A text viewer: a title bar, a framed window with 23 lines of a long text
// from line `first` on (lines of many lengths, some empty), a key line.
platform::TextPage ScreenOfText(int first);

}  // namespace vt_test
