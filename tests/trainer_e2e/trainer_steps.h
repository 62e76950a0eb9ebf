// Steps through the trainer's menus on a pseudo-terminal that several of its
// end-to-end tests take.
#pragma once

#include <gtest/gtest.h>

#include "tests/platform/pty_screen.h"

namespace trainer_steps {

// From the main menu: "Vokabeln speichern" under the lesson's name, and yes
// to replacing the file (what follows is the caller's to wait for).
inline void SaveOverTheLoadedFile(vt_test::PtyScreen& pty) {
  pty.Send("22");
  ASSERT_TRUE(pty.WaitForText("Datei:")) << pty.Screen().Text();
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText("existiert bereits.")) << pty.Screen().Text();
  pty.Send("J");
}

}  // namespace trainer_steps
