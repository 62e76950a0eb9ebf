/*
 * Runs ListsMenu on scripted keys and checks its item texts, its two ways out, and the function
 * and direction behind each item. The keys for a whole run, including those for the list or export
 * it opens, are queued before the call. Lists are judged by the screens kept at key waits, exports
 * by the file they write.
 */
#include "app/lists/lists_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/text.h"
#include "tests/support/temp_dir.h"
#include "tests/vocabulary_lists/lists_fixture.h"

namespace {

using ListsMenuTest = ListsTest;

TEST_F(ListsMenuTest, ShowsTheItemsWithTheTrimmedLanguageNames) {
  gLesson.LanguageName1 = PadRight("Englisch", 30);
  gLesson.LanguageName2 = PadRight("Deutsch", 30);
  console.Type("0");
  ListsMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(ScreenHas("Vokabeltrainer Listen:")) << Screen();
  EXPECT_TRUE(ScreenHas(" <1> Englisch anschauen "));
  EXPECT_TRUE(ScreenHas(" <2> Deutsch anschauen "));
  EXPECT_TRUE(ScreenHas(" <3> Englisch als HTML ausgeben "));
  EXPECT_TRUE(ScreenHas(" <4> Deutsch als HTML ausgeben "));
  EXPECT_TRUE(ScreenHas(" <0> Zurück "));

  // Esc leaves the menu just as "0" does.
  console.Key(27);
  ListsMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Items 1 and 2 list in their direction, 3 and 4 export in theirs, and the menu
// comes back after each until "0".
TEST_F(ListsMenuTest, ItemsChooseFunctionAndDirection) {
  testing_support::TempDir dir;
  // The boxes differ by direction, so each box answer below finds the entry only if the item
  // passes on its own direction.
  AddPair("house\\Haus", 1, 2);
  const std::string row1 = "<font size=\"4\">house</font></td><td width=\"50%\"><font size=\"4\">Haus<";
  const std::string row2 = "<font size=\"4\">Haus</font></td><td width=\"50%\"><font size=\"4\">house<";

  console.Type("1");
  ChooseBox("1");
  console.Key(' ');
  console.Type("2");
  ChooseBox("2");
  console.Key(' ');
  console.Type("0");
  ListsMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(SawScreenWith("   1   1      house - Haus"));
  EXPECT_TRUE(SawScreenWith("   1   2      Haus - house"));

  console.Type("3");
  ChooseBox("1");
  console.Type("J");
  console.Type("0");
  ListsMenu();
  EXPECT_NE(testing_support::ReadFile("VOKALIST.HTM").find(row1), std::string::npos);

  // Replaces the file from item 3, which held the pair the other way round, so row2 can only come
  // from this export.
  console.Type("4");
  ChooseBox("2");
  console.Type("J");
  console.Type("0");
  ListsMenu();
  EXPECT_NE(testing_support::ReadFile("VOKALIST.HTM").find(row2), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(ScreenHas("Vokabeltrainer Listen:")) << Screen();
}

}  // namespace
