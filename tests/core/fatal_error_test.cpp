/*
 * Checks the text chosen for a run-time error number and the error screen that EndOfProgram draws.
 * The keys are queued before the call because it waits for input itself. The screen is read from
 * the page presented during that wait, since it is blank again on return.
 */
#include "framework/core/fatal_error.h"

#include <gtest/gtest.h>

#include "framework/core/startup.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"

using FatalErrorTest = FrameworkTest;

TEST_F(FatalErrorTest, ExplanationTable) {
  EXPECT_EQ(ErrorExplanation(101), "Schreibfehler auf Festplatte."_cp);
  EXPECT_EQ(ErrorExplanation(154), "Schreibfehler auf Festplatte."_cp);
  EXPECT_EQ(ErrorExplanation(157), "Störung beim Festplattenzugriff."_cp);
  EXPECT_EQ(ErrorExplanation(203), "Nicht genug Speicher frei. Heap overflow error."_cp);
  EXPECT_EQ(ErrorExplanation(200), "Keine Klartextfehlermeldung."_cp);
}

TEST_F(FatalErrorTest, ScreenLinesAndOnlyEscLeaves) {
  Start();
  console.Key(13);
  console.Type("a");
  console.Key(27);
  RunTimeErrorInfo info{101, 42, 7};
  EndOfProgram(1, &info);
  // Enter and a were read without ending the wait, and Esc ended it.
  EXPECT_EQ(console.KeysLeft(), 0u);
  const platform::TextPage& seen = console.Presented();  // as the user saw it while waiting
  auto row = [&](int r) {
    std::string s;
    for (int c = 0; c < 80; ++c) s += static_cast<char>(seen[2 * (r * 80 + c)]);
    return platform::Cp437ToUtf8(s);
  };
  EXPECT_EQ(row(0).substr(0, 29), "Programmabbruch durch Fehler.");
  EXPECT_EQ(row(1).substr(0, 18), "Fehlernummer : 101");
  EXPECT_EQ(row(2).substr(0, 19), "Fehleradresse: 42:7");
  // Lengths count UTF-8 bytes: these 44 characters take 45 because ä needs two.
  EXPECT_EQ(row(3).substr(0, 45), "Erklärung    : Schreibfehler auf Festplatte.");
  EXPECT_EQ(row(4).substr(0, 20), "Bitte [ESC] drücken");
  EXPECT_EQ(seen[1], 0x0F);
  // Afterwards the screen is cleared.
  EXPECT_EQ(console.CharAt(0, 0), ' ');
}
