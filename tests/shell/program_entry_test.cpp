/*
 * Runs the whole program through ProgramEntry on the headless console and checks the code it
 * returns and what it leaves on the screen. The keys are queued before the call, because a key
 * wait with an empty script throws instead of blocking.
 */
#include "app/shell/program_entry.h"

#include <gtest/gtest.h>

#include "app/lesson.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"

using ProgramEntryTest = FrameworkTest;

TEST_F(ProgramEntryTest, NormalEndRestoresTheScreen) {
  gLesson = LessonState{};
  console.Key('0');
  EXPECT_EQ(ProgramEntry({}), 0);
  EXPECT_EQ(console.CharAt(12, 40), ' ');
  EXPECT_EQ(console.AttrAt(12, 40), 0x07);
  EXPECT_EQ(console.CursorStart(), 11);  // the colour cursor shape is back
}

TEST_F(ProgramEntryTest, EscAtTheDiagPauseEndsWithCodeZero) {
  console.Key(27);
  EXPECT_EQ(ProgramEntry({"/DIAG"}), 0);
  EXPECT_EQ(console.CursorStart(), 6);  // the screen was never taken over
}

TEST_F(ProgramEntryTest, TooLittleMemoryForTheVariablesStopsWithTheirMessage) {
  gLesson = LessonState{};
  console.Memory().SetBudget(20000);  // the value store does not fit
  console.Key(13);
  EXPECT_EQ(ProgramEntry({}), 0);
  // The queued Enter is used up, so the program waited for a key on this path before it returned.
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(console.Output().find("OUT OF MEMORY\r\nProgramm gestoppt!"), std::string::npos);
}
