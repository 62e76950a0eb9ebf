/*
 * Runs program start and end on the fixture's console: switches, the module list, date texts, the
 * refusal of ANSI mode and the screen left behind. Start takes the switches as arguments, and a
 * key for a pause must be queued before it. A start that ends the program throws ProgramExit, so
 * the state it left can still be checked.
 */
#include "framework/core/startup.h"

#include <gtest/gtest.h>

#include "framework/core/display.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "tests/support/framework_fixture.h"

using StartupTest = FrameworkTest;

TEST_F(StartupTest, DiagListsTheModulesInOrderAndPauses) {
  console.Key('x');
  Start({"/diag"});
  EXPECT_TRUE(gStartup.DiagMode);
  EXPECT_EQ(console.Output(),
            "USE MODUL:VELTOR   Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:VARS     Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:MASKED2  Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:NET_IO   Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:WINDOWS  Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:DRUCKER  Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:LISTGEN  Version 2.30 vom 04.01.1999\r\n"
            "USE MODUL:SHOW Version 2.30 vom 04.01.1999\r\n"
            "\r\n\r\n");
  EXPECT_TRUE(gStartup.initialised);
}

TEST_F(StartupTest, EscAtTheDiagPauseEndsBeforeTheScreenIsTouched) {
  console.Key(27);
  // Copied before the start, so that a single changed character or attribute would show in the
  // comparison.
  const platform::TextPage before = console.Page(0);
  EXPECT_THROW(Start({"/DIAG", "/MONO"}), platform::ProgramExit);
  EXPECT_FALSE(gStartup.initialised);
  EXPECT_EQ(console.Page(0), before);
  EXPECT_EQ(console.CursorStart(), 6);  // never hidden
}

TEST_F(StartupTest, DiagNeedsTheSlash) {
  Start({"diag"});
  EXPECT_FALSE(gStartup.DiagMode);
  EXPECT_EQ(console.Output(), "");
}

TEST_F(StartupTest, NamesAndDates) {
  console.SetDate({2001, 3, 5});
  Start({"/name:lektion", "x", "/NAME:zwei"});
  // The later name wins and is stored in upper case.
  EXPECT_EQ(gStartup.ProgramName, "ZWEI");
  EXPECT_EQ(gStartup.TodayShort, "05.03.01");
  EXPECT_EQ(gStartup.TodayLong, "05.03.2001");
  EXPECT_EQ(gStartup.TodayYear, 2001);
}

TEST_F(StartupTest, AnsiModeIsRefused) {
  console.Key(13);
  EXPECT_THROW(Start({"ANSI"}), platform::ProgramExit);
  const std::string out = console.Output();
  EXPECT_NE(out.find("\x1b[0m\x1b[2J"), std::string::npos);
  EXPECT_NE(out.find("Programm benötigt Grafikkarte MDA,CGA,EGA,VGA oder Herkules!\r\n"_cp), std::string::npos);
  EXPECT_NE(out.find("Bildschirmsteuerung über ANSI.SYS nicht möglich\r\n"_cp), std::string::npos);
  // The refusal reads the queued Enter before it ends the program.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(StartupTest, NormalEndRestoresTheScreen) {
  Start();
  WriteAt(3, 3, "text");
  EndOfProgram(0, nullptr);
  EXPECT_EQ(console.CharAt(3, 3), ' ');
  EXPECT_EQ(console.AttrAt(3, 3), 0x07);
  EXPECT_EQ(console.CursorStart(), 11);
}

TEST_F(StartupTest, EmptyProceduresAreListedButNotStored) {
  VeltorModuleStart({});
  UseModule(&EmptyProcedure, "X");
  // The one entry is left by VeltorModuleStart; registering EmptyProcedure adds none.
  EXPECT_EQ(gStartup.registry.size(), 1u);
}
