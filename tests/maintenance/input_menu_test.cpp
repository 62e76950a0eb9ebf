/*
 * Drives the input menu with one long script of keys and checks the lesson that results. Every
 * item from 1 to 5 is chosen once, and control has to come back to the menu after each, or the
 * following keys would land in the wrong place. A second test leaves the menu by ESC instead of 0.
 */
#include "app/maintenance/input_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/text.h"
#include "tests/maintenance/maintenance_fixture.h"

namespace {

constexpr int kEnter = 13, kEsc = 27;

using InputMenuTest = MaintenanceTest;

TEST_F(InputMenuTest, EachItemReachesItsFunctionUntilZero) {
  console.Type("1");  // enter three pairs
  for (const char* pair : {"pear\\Birne", "apple\\Apfel", "cherry\\Kirsche"}) {
    const std::string p = pair;
    console.Type(p.substr(0, p.find('\\')));
    console.Key(kEnter);
    console.Type(p.substr(p.find('\\') + 1));
    console.Key(kEnter);
    console.Type("J");
  }
  // ESC at the next empty pair ends the entering and returns to the menu.
  console.Key(kEsc);
  // Sorting has to come before deleting: it gives apple, cherry, pear, so entry 2 is cherry. In
  // the order of entry, number 2 would be apple.
  console.Type("4");  // sort by language 1
  console.Type("1");
  console.Type("3");  // delete entry 2 (cherry)
  console.Type("2");
  console.Key(kEnter);
  console.Type("J");
  console.Type("2");  // change entry 1
  console.Type("1");
  console.Key(kEnter);
  console.Key(25);
  console.Type("green apple");
  console.Key(kEnter);
  console.Key(kEnter);
  console.Type("5");  // lesson information
  console.Type("Varo");
  // ESC closes the form but keeps the text typed, as the check of the field below shows.
  console.Key(kEsc);
  console.Type("7");  // not a menu key
  console.Type("0");
  VocabularyInputMenu();

  // After the deletion apple and pear remain, and the change turns entry 1 into green apple.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"green apple\\Apfel", "pear\\Birne"}));
  EXPECT_EQ(Trimmed(V_GET("autor", 1)), "Varo");
  // The one beep belongs to the 7; every other key in the script was accepted.
  EXPECT_EQ(console.Beeps(), 1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  for (const char* line : {"Vokabeltrainer Lernstoffeingabe:", "<1> Neue Vokabeln anfügen",
                           "<2> Eine Vokabel verändern", "<3> Eine Vokabel löschen", "<4> Vokabeln sortieren",
                           "<5> Impressum eingeben", "<0> Zurück"})
    EXPECT_TRUE(Shows(line)) << line << "\n" << Screen();
}

TEST_F(InputMenuTest, EscapeLeavesTheMenu) {
  console.Key(kEsc);
  VocabularyInputMenu();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("Vokabeltrainer Lernstoffeingabe:")) << Screen();
}

}  // namespace
