// The real program on a pseudo-terminal, read through a terminal emulator.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"

namespace {

using vt_test::PtyScreen;

class TrainerE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  PtyScreen Start(std::vector<std::string> args = {}, std::vector<std::string> env = {}) {
    args.insert(args.begin(), VT_TRAINER);
    return PtyScreen({.argv = args, .env = env, .workingDir = dir.path()});
  }
  // The splash picture comes first on a terminal with 256 colours; a key ends it.
  void PassSplash(PtyScreen& pty) {
    ASSERT_TRUE(pty.WaitUntil([](const vt_test::VirtualScreen& s) { return s.CellText(0, 0) == "▀"; }))
        << pty.Screen().Text();
    pty.Send(" ");
  }
};

TEST_F(TrainerE2E, MainMenuOnWhiteOnGreenAndEscEndsCleanly) {
  PtyScreen pty = Start();
  PassSplash(pty);
  ASSERT_TRUE(pty.WaitForText("Varo Vokabeltrainer [2.20se]:")) << pty.Screen().Text();
  EXPECT_TRUE(pty.WaitForText("[kein Lernstoff geladen]"));
  EXPECT_TRUE(pty.WaitForText("<6> Bedienungsanleitung"));
  // The screen outside the menu window is the scheme's first row: white on green.
  auto bg = pty.Screen().Background(0, 0);
  auto fg = pty.Screen().Foreground(0, 0);
  EXPECT_TRUE(bg.indexed && bg.index == 2) << bg.index;
  EXPECT_TRUE(fg.indexed && fg.index == 15) << fg.index;
  EXPECT_TRUE(pty.Screen().AltScreen());

  pty.Send("\x1b");  // a lone ESC is the ESC key: the quit path, nothing to save
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_FALSE(pty.Screen().AltScreen());
  EXPECT_TRUE(pty.Screen().CursorVisible());
  termios modes = pty.Modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

TEST_F(TrainerE2E, AnsiModeIsRefusedWithTwoLines) {
  PtyScreen pty = Start({"ANSI"});
  ASSERT_TRUE(pty.WaitForText("Programm benötigt Grafikkarte MDA,CGA,EGA,VGA oder Herkules!"))
      << pty.Screen().Text();
  EXPECT_TRUE(pty.WaitForText("Bildschirmsteuerung über ANSI.SYS nicht möglich"));
  pty.Send("x");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, DiagListsTheModulesAndEscEndsBeforeTheScreen) {
  PtyScreen pty = Start({"/DIAG"});
  ASSERT_TRUE(pty.WaitForText("USE MODUL:SHOW Version 2.30 vom 04.01.1999")) << pty.Screen().Text();
  EXPECT_EQ(pty.Screen().Row(0).substr(0, 46), "USE MODUL:VELTOR   Version 2.30 vom 04.01.1999");
  EXPECT_EQ(pty.Screen().Row(4).substr(0, 46), "USE MODUL:WINDOWS  Version 2.30 vom 04.01.1999");
  pty.Send("\x1b");
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_FALSE(pty.Screen().AltScreen());
  EXPECT_EQ(pty.Output().find("\x1b[?1049h"), std::string::npos);  // the screen was never taken
}

TEST_F(TrainerE2E, WithoutPictureSupportTheMenuComesFirst) {
  PtyScreen pty = Start({}, {"TERM=xterm"});
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden")) << pty.Screen().Text();
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, CapitalIShowsTheMemoryPage) {
  PtyScreen pty = Start();
  PassSplash(pty);
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("I");
  ASSERT_TRUE(pty.WaitForText("Speicherinfo:")) << pty.Screen().Text();
  EXPECT_TRUE(pty.WaitForText(" Freier Speicher:"));
  pty.Send("x");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

}  // namespace
