// Steps through the trainer's menus on a pseudo-terminal that several of its
// end-to-end tests take.
#pragma once

#include <gtest/gtest.h>

#include "tests/platform/pty_screen.h"

namespace trainer_steps {

// The splash picture, which comes first on a terminal with 256 colours, and
// the key that ends it.
inline void PassSplash(vt_test::PtyScreen& pty) {
  ASSERT_TRUE(pty.WaitUntil([](const vt_test::VirtualScreen& s) { return s.CellText(0, 0) == "▀"; }));
  pty.Send(" ");
}

// Past the splash picture to the main menu.
inline void ToMainMenu(vt_test::PtyScreen& pty) {
  ASSERT_NO_FATAL_FAILURE(PassSplash(pty));
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
}

// From the main menu: "Vokabeln speichern" under the lesson's name, and yes
// to replacing the file (what follows is the caller's to wait for).
inline void SaveOverTheLoadedFile(vt_test::PtyScreen& pty) {
  pty.Send("22");
  ASSERT_TRUE(pty.WaitForText("Datei:"));
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText("existiert bereits."));
  pty.Send("J");
}

}  // namespace trainer_steps
