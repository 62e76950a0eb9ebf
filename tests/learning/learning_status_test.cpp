/*
 * Checks the list that counts the entries per box and the function that puts every entry back into
 * box 2. Both wait for a key, so each test queues its keys before the call and reads the screen
 * afterwards. ShowLearningStatus is checked for its counts, its layout, the wait box shown
 * beforehand and the message for an empty lesson. ResetLearningStatus is checked for the answers
 * it accepts and for the flag that tells whether the learn state still has to be saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/learning/learning_status.h"
#include "app/lesson_dialog.h"
#include "tests/learning/learning_fixture.h"

namespace {

using LearningStatus = LearningTest;

TEST_F(LearningStatus, CountsEachBoxPerDirection) {
  AddPair("a\\b", 2, 2);
  AddPair("c\\d", 2, 2);
  // Splits the two columns: Box1 holds 2, 2, 5 and gives two entries in box 2 and one in box 5,
  // while Box2 holds 2, 2, 2 and gives three in box 2.
  AddPair("e\\f", 5, 2);
  console.Key(' ');
  ShowLearningStatus();
  // The title has 33 characters and is centred: (80 - 33) / 2, rounded down, is column 23.
  EXPECT_EQ(Row(0).find("Vokabeltrainer 2.20 se Lernstand:"), 23u) << Screen();
  EXPECT_EQ(Row(2), "DATEI: NONAME       VOKABELN:    3" + std::string(46, ' '));
  EXPECT_EQ(At(4, 0, 78), "Lernstand       " + std::string("Deutsche Bedeutung") + std::string(12, ' ') +
                              "  Englische Bedeutung" + std::string(11, ' '));
  const char* const expected[] = {
      "[1] Nicht gewußt            0                            0",
      "[2] Neue Vokabeln           2                            3",
      "[3] Gelernt                 0                            0",
      "[4] Gut gelernt             0                            0",
      "[5] Sehr gut gelernt        1                            0",
  };
  // Box n stands on row 4 + 2n, so the boxes take rows 6 to 14. The 58 counts screen columns, not
  // bytes: the ß is one column but two bytes in UTF-8.
  for (int box = 1; box <= 5; ++box) EXPECT_EQ(At(4 + 2 * box, 0, 58), expected[box - 1]);
  EXPECT_EQ(At(16, 0, 20), "Bitte Taste drücken!");
  EXPECT_EQ(console.AttrAt(2, 0), 0x0A);   // "Liste Titel"
  EXPECT_EQ(console.AttrAt(6, 0), 0x07);   // "Liste Text"
  EXPECT_EQ(console.AttrAt(16, 0), 0x0A);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// A name longer than the head line has room for is shortened, so the count
// stays on the line.
TEST_F(LearningStatus, ALongLessonNameIsShortenedInTheHeadLine) {
  AddPair("a\\b");
  gLesson.LessonName = "Vokabeln-aus-dem-Englischunterricht-der-siebten-Klasse-Teil-1";  // 61
  console.Key(' ');
  ShowLearningStatus();
  // The name is cut to 52 characters: its first 26, a tilde and its last 25. With 7 columns before
  // it and 21 after it, the line fills the 80 columns exactly.
  EXPECT_EQ(Row(2), "DATEI: Vokabeln-aus-dem-Englischu~der-siebten-Klasse-Teil-1       VOKABELN:    1")
      << Screen();
}

TEST_F(LearningStatus, TheWaitBoxReachesTheTerminalBeforeCounting) {
  AddPair("a\\b", 2, 2);
  std::vector<std::string> presented;
  // Records the screen each time it is presented. Looking at the screen after the call would miss
  // the wait box, which the counts have replaced by then.
  console.onPresent = [&](const platform::TextPage&) { presented.push_back(Screen()); };
  console.Key(' ');
  ShowLearningStatus();
  ASSERT_GE(presented.size(), 2u);  // the wait box, then the counts at the key wait
  EXPECT_NE(presented.front().find("Lernstand ermitteln:"), std::string::npos) << presented.front();
  EXPECT_NE(presented.front().find("Bitte warten!"), std::string::npos) << presented.front();
  EXPECT_NE(presented.back().find("Neue Vokabeln"), std::string::npos) << presented.back();
}

// Boxes from a lesson made elsewhere are left out of the counts.
TEST_F(LearningStatus, LeavesOutBoxesOutsideOneToFive) {
  // Only the last pair counts, once in each column. The zeros for box 5 show that 9 and 6 are not
  // moved into the range, as BoxAfterAnswer would do, but ignored.
  AddPair("a\\b", 0, 9);
  AddPair("c\\d", -1, 6);
  AddPair("e\\f", 3, 1);
  console.Key(' ');
  ShowLearningStatus();
  EXPECT_EQ(At(6, 0, 58), "[1] Nicht gewußt            0                            1") << Screen();
  EXPECT_EQ(At(10, 0, 58), "[3] Gelernt                 1                            0");
  EXPECT_EQ(At(14, 0, 58), "[5] Sehr gut gelernt        0                            0");
}

TEST_F(LearningStatus, EmptyLessonShowsTheMessage) {
  console.Key(' ');
  ShowLearningStatus();
  EXPECT_TRUE(ScreenHas("Lernstand ermitteln:")) << Screen();
  EXPECT_TRUE(ScreenHas("Es sind keine Vokabeln"));
  EXPECT_TRUE(ScreenHas("im Speicher."));
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(LearningStatus, ResetAfterJPutsEveryEntryIntoBoxTwo) {
  struct Case {
    int key;
    bool resets;
  };
  for (const Case& c : {Case{'n', false}, Case{'N', false}, Case{27, false}, Case{'j', true},
                        Case{'J', true}}) {
    gLesson.VocCount = 0;
    ResetLesson();
    // No box starts as 2, so allInTwo can become true only through the reset.
    AddPair("a\\b", 1, 5);
    AddPair("c\\d", 4, 3);
    console.Key(c.key);
    ResetLearningStatus();
    EXPECT_TRUE(ScreenHas("übertragen werden (J/N)?")) << Screen();
    const bool allInTwo = Entry(1).Box1 == 2 && Entry(1).Box2 == 2 && Entry(2).Box1 == 2 &&
                          Entry(2).Box2 == 2;
    EXPECT_EQ(allInTwo, c.resets) << "key " << c.key;
    EXPECT_EQ(gLesson.LearnStateSaved, !c.resets) << "key " << c.key;
    EXPECT_EQ(LessonNeedsSaving(), c.resets);
    if (!c.resets) {
      // allInTwo would also be false after a reset that stopped halfway; this box shows that a
      // refusal left the value as it was.
      EXPECT_EQ(Entry(2).Box2, 3);
    }
  }
}

TEST_F(LearningStatus, ResetOfAnEmptyLessonStillMarksTheLearnState) {
  console.Type("x");  // not offered: a beep
  console.Type("J");
  ResetLearningStatus();
  EXPECT_EQ(console.Beeps(), 1);
  // The flag follows the confirmation, not the number of entries changed: here there are none.
  EXPECT_FALSE(gLesson.LearnStateSaved);
}

}  // namespace
