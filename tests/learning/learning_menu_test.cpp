/*
 * Drives the learning menu and the menu of the learning area with queued keys, then checks the
 * screen, the boxes and the random generator. Both menus return only when their closing key is
 * read, so each script must end with the keys that leave every menu it has opened.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/learning/learning_menu.h"
#include "app/learning/question_order.h"
#include "app/lesson_dialog.h"
#include "framework/core/text.h"
#include "tests/learning/learning_fixture.h"
#include "tests/support/screen_check.h"

namespace {

using LearningMenus = LearningTest;

TEST_F(LearningMenus, LearningMenuListsLanguageTwoFirstAndSeedsEachTime) {
  gLesson.LanguageName1 = PadRight("Latein", 30);
  gLesson.LanguageName2 = PadRight("Spanisch", 30);
  console.SetTimeOfDay(4242);
  for (int visit = 0; visit < 2; ++visit) {
    // Without this draw the second visit would find the generator still freshly seeded, and the
    // check would pass even if the menu did not seed again.
    DrawListPosition(10);  // move the generator on
    console.Type("0");
    LearningMenu();
    // Equal states show that the time of day was the seed and that nothing has been drawn since.
    EXPECT_TRUE(LearningRandom() == std::mt19937(4242)) << "visit " << visit;
  }
  EXPECT_TRUE(ScreenHas("Vokabeln lernen:")) << Screen();
  // 8 letters and 22 blanks: the name appears at its full padded width of 30.
  EXPECT_TRUE(ScreenHas("<1> Spanisch" + std::string(22, ' ')));
  EXPECT_TRUE(ScreenHas("<2> Latein"));
  EXPECT_TRUE(ScreenHas("<3> Gemischt abfragen"));
  EXPECT_TRUE(ScreenHas("<0> Zurück"));
}

// Each menu item starts a run in its directions: direction 1 asks for x,
// direction 2 for y.
TEST_F(LearningMenus, LearningMenuItemsChooseTheDirections) {
  struct Case {
    const char* item;
    // Boxes after the run. Both start at 2, so a 3 marks a direction that was asked and also
    // decides which answers are queued below.
    std::int16_t box1, box2;
  };
  for (const Case& c : {Case{"1", 3, 2}, Case{"2", 2, 3}, Case{"3", 3, 3}}) {
    gLesson.VocCount = 0;
    ResetLesson();
    AddPair("y\\x");
    console.Type(c.item);
    ChooseBox("");
    if (c.box1 == 3) Answer("x");
    if (c.box2 == 3) Answer("y");
    CloseResult();
    LearningMenu();
    EXPECT_EQ(Entry(1).Box1, c.box1) << "item " << c.item;
    EXPECT_EQ(Entry(1).Box2, c.box2) << "item " << c.item;
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(LearningMenus, AreaMenuRunsItsFunctionsUntilZeroOrEsc) {
  AddPair("y\\x", 4, 4);
  console.Type("2");  // status page
  console.Key(' ');
  console.Type("3");  // reset
  console.Type("J");
  console.Type("1");  // learning menu, back at once
  // The first 0 leaves the learning menu, the second the area menu.
  console.Type("0");
  console.Type("0");
  LearningAreaMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(Entry(1).Box1, 2);
  // The reset moved both boxes from 4 back to 2, which leaves a learn state still to be saved.
  EXPECT_FALSE(gLesson.LearnStateSaved);
  EXPECT_TRUE(ScreenHas("Vokabeltrainer Lernbereich:")) << Screen();
  EXPECT_TRUE(ScreenHas("<1> Lernen starten"));
  EXPECT_TRUE(ScreenHas("<2> Lernstand anzeigen"));
  EXPECT_TRUE(ScreenHas("<3> Lernstand löschen"));

  console.Key(27);
  LearningAreaMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(LearningMenus, ItemFiveShowsTheLearningHistoryPageOfTheLesson) {
  AddPair("y\\x", 2, 2);
  AddPair("b\\a", 3, 3);
  console.Type("5");
  console.Key(' ');  // leaves the page
  console.Type("0");
  LearningAreaMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The page waits for the second key read.
  const std::string page = console.ScreenAtRead(1);
  // Reads count from 0: the "5" is read 0 and the key that leaves the page is read 1. The screen
  // kept from that read is checked because the menu comes back after it.
  EXPECT_TRUE(testing_support::ScreenContains(page, "Vokabeltrainer 2.20 se Lernverlauf:"));
  EXPECT_TRUE(testing_support::ScreenContains(page, "Tage in Folge gelernt: 0"));
  // Both pairs were typed in and never answered: every pair got an id.
  for (int entry = 1; entry <= 2; ++entry) EXPECT_NE(Entry(entry).pairId, 0) << entry;
}

}  // namespace
