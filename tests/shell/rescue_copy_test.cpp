/*
 * Checks how the notice about rescue copies fits its box: first the shortening of a single path to
 * a width, then the limit on the number of paths listed. The path test is plain string work, while
 * the notice needs a started framework and a key to end it.
 */
#include "app/shell/rescue_copy.h"

#include <gtest/gtest.h>

#include "tests/support/framework_fixture.h"

namespace {

// Middle folders give way one by one, from the left. The full path has 50 characters and fits 50
// exactly. The form with "state" has 42, so at width 41 that folder goes too and 36 characters
// remain. At 14 only "..." and the 11 characters of the file's name fit.
TEST(RescueCopyPathTest, ALongPathKeepsItsFirstFolderAndItsEndInTheWidth) {
  struct Case {
    const char* path;
    std::size_t width;
    const char* shown;
  } cases[] = {
      {"/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2", 50,
       "/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2"},
      {"/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2", 42,
       "/home/.../state/vokabeltrainer/RETTUNG.VO2"},
      {"/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2", 41, "/home/.../vokabeltrainer/RETTUNG.VO2"},
      {"/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2", 26, "/home/.../RETTUNG.VO2"},
      // No room for the first folder and the file's name: the name's end.
      {"/home/anna/.local/state/vokabeltrainer/RETTUNG.VO2", 14, "...RETTUNG.VO2"},
      {"/tmp/vokabeltrainer-RETTUNG-ABCDEFGH.VO2", 23, "...RETTUNG-ABCDEFGH.VO2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + std::string(" in ") + std::to_string(c.width));
    const std::string shown = ShortenedPath(c.path, c.width);
    EXPECT_LE(shown.size(), c.width);
    EXPECT_EQ(shown, c.shown);
  }
}

using RescueCopyNoticeTest = FrameworkTest;

// More copies than a box has lines for: the first ones, and how many more.
TEST_F(RescueCopyNoticeTest, ManyCopiesAreListedInOneBoxUpToItsLines) {
  Start();
  std::vector<std::string> paths;
  // Eight paths against six lines for them: RETTUNG6 is the last one shown, and the closing line
  // counts the other 8 - 6 = 2.
  for (int i = 0; i < 8; ++i) paths.push_back("/s/vokabeltrainer/RETTUNG" + std::to_string(i + 1) + ".VO2");
  console.Key(' ');
  TellOfRescueCopies(paths);
  EXPECT_EQ(console.KeysLeft(), 0u);  // it waited for the key
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Rettungskopien liegen in"), std::string::npos) << screen;
  EXPECT_NE(screen.find("/s/vokabeltrainer/RETTUNG6.VO2"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("RETTUNG7.VO2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("und 2 weitere."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Bitte Taste drücken."), std::string::npos) << screen;
}

}  // namespace
