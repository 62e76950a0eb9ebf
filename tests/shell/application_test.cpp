#include "app/shell/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "framework/masks/mask.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/temp_dir.h"

namespace {

class ApplicationTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    gLesson = LessonState{};
    Start();
  }
  testing::AssertionResult Shows(std::string_view utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }
  // What the user saw at the last key wait.
  std::string Seen() const {
    std::string s;
    const platform::TextPage& p = console.Presented();
    for (int i = 0; i < platform::kCells; ++i) {
      s += static_cast<char>(p[2 * i]);
      if (i % 80 == 79) s += '\n';
    }
    return platform::Cp437ToUtf8(s);
  }
};

TEST_F(ApplicationTest, StatusLineFollowsTheLesson) {
  DeclareApplicationVariables();
  ResetLesson();
  EXPECT_EQ(MainMenuStatusLine(), "  [kein Lernstoff geladen]  ");  // although the name is NONAME
  AddEntry("house", "Haus");
  EXPECT_EQ(MainMenuStatusLine(), "  [Datei NONAME.VO2, 1 Fragen]  ");
  gLesson.LessonName.clear();
  EXPECT_EQ(MainMenuStatusLine(), "  [1 Fragen eingegeben]  ");
}

TEST_F(ApplicationTest, MainMenuScreenAndQuitWithoutQuestion) {
  console.Type("i");   // lower case: beeps
  console.Key(27);     // ESC quits like 0; nothing changed, nothing asked
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Beeps(), 1);
  const std::string seen = Seen();
  EXPECT_NE(seen.find(" Varo Vokabeltrainer [2.20se]: "), std::string::npos) << seen;
  EXPECT_NE(seen.find("  [kein Lernstoff geladen]  "), std::string::npos) << seen;
  EXPECT_NE(seen.find("  <3> Lernstoffeingabe und -pflege  "), std::string::npos) << seen;
  EXPECT_NE(seen.find("  <5> Konfiguration ändern"), std::string::npos) << seen;
  EXPECT_NE(seen.find("  <0> Programm beenden  "), std::string::npos) << seen;
  EXPECT_EQ(seen.find("Speicher"), std::string::npos);  // the memory page is not mentioned
}

TEST_F(ApplicationTest, QuittingAChangedLessonAsksAndEscStays) {
  // Enter one pair through menu 3, then quit: the save question comes; ESC
  // keeps the program, a second quit with N ends it.
  console.Type("31house\rHaus\rJ");
  console.Key(27);  // leave the entry form
  console.Type("0");  // leave the input menu
  console.Type("0");  // quit: the save question
  console.Key(27);    // ESC: back to the menu
  console.Type("0N"); // quit again, do not save
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(gLesson.VocCount, 1);
  const std::size_t question = console.Reads() - 3;  // the ESC answered this screen
  EXPECT_NE(console.ScreenAtRead(question).find("Vokabeltrainer beenden:"), std::string::npos)
      << console.ScreenAtRead(question);
  EXPECT_NE(console.ScreenAtRead(question + 1).find("[Datei NONAME.VO2, 1 Fragen]"), std::string::npos)
      << console.ScreenAtRead(question + 1);
}

TEST_F(ApplicationTest, PairsTypedThroughTheMenuShowInTheStatusLine) {
  console.Type("31");
  for (const char* pair : {"  house \r Haus\rJ", "girl\rMädchen  \rJ", "(to) go\rgehen\rJ"})
    console.TypeUtf8(pair);
  console.Key(27);    // leave the entry form
  console.Type("0");  // back to the main menu
  console.Type("0");  // quit: the save question
  console.Type("N");
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(gLesson.VocCount, 3);
  EXPECT_EQ(gLesson.VocTable[1].Meanings, "house\\Haus");
  EXPECT_EQ(gLesson.VocTable[2].Meanings, "girl\\Mädchen"_cp);
  const std::string menu = console.ScreenAtRead(console.Reads() - 2);  // the "0" that quit
  EXPECT_NE(menu.find("  [Datei NONAME.VO2, 3 Fragen]  "), std::string::npos) << menu;
}

// A lesson name too long for the status line used to leave the whole main
// menu undrawn (its mask was wider than the screen); it is shortened instead.
TEST_F(ApplicationTest, ALongLessonNameIsShortenedInTheStatusLine) {
  DeclareApplicationVariables();
  struct Case {
    std::string name;
    std::string line;
  } cases[] = {
      {std::string(50, 'a'), "  [Datei " + std::string(50, 'a') + ".VO2, 1 Fragen]  "},
      {std::string(52, 'b'), "  [Datei " + std::string(52, 'b') + ".VO2, 1 Fragen]  "},  // 78 wide
      {std::string(53, 'c'),
       "  [Datei " + std::string(26, 'c') + "~" + std::string(25, 'c') + ".VO2, 1 Fragen]  "},
      {"Vokabeln-aus-dem-Englischunterricht-der-siebten-Klasse-Teil-1",
       "  [Datei Vokabeln-aus-dem-Englischu~der-siebten-Klasse-Teil-1.VO2, 1 Fragen]  "},
  };
  for (const Case& c : cases) {
    ResetLesson();
    AddEntry("house", "Haus");
    gLesson.LessonName = c.name;
    EXPECT_EQ(MainMenuStatusLine(), c.line);
    console.Key(27);
    console.Type("N");  // the lesson counts as changed: do not save
    MainMenu();
    EXPECT_EQ(console.KeysLeft(), 0u);
    const std::string menu = console.ScreenAtRead(console.Reads() - 2);
    EXPECT_NE(menu.find(platform::Cp437ToUtf8(c.line)), std::string::npos) << menu;
    EXPECT_NE(menu.find("  <1> Vokabeln lernen"), std::string::npos) << menu;
  }
}

TEST_F(ApplicationTest, TheSplashIsFoundAlsoInAFolderWithAnUmlaut) {
  testing_support::TempDir dir;
  std::filesystem::create_directory("Übungen");
  std::string file(200000, '\0');  // the last 64768 bytes: pixels of colour 1, then the palette
  std::fill(file.end() - 64768, file.end() - 768, '\x01');
  testing_support::WriteFile("Übungen/vokabeltrainer", file);
  console.programPath = dir.path() + "/Übungen/vokabeltrainer";
  console.canShowPicture = true;
  console.Type(" ");  // ends the picture
  console.Key(27);    // the main menu: quit
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(console.PicturePixels().size(), 64000u);
  EXPECT_EQ(console.PicturePixels()[0], 1);
}

TEST_F(ApplicationTest, CapitalIShowsTheMemoryPage) {
  console.Type("Ix0");
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(console.ScreenAtRead(1).find("Speicherinfo:"), std::string::npos) << console.ScreenAtRead(1);
  EXPECT_NE(console.ScreenAtRead(2).find("<1> Vokabeln lernen"), std::string::npos);
}

TEST_F(ApplicationTest, MemoryPageLines) {
  console.Type("x");
  ShowMemoryInfo();
  const std::int64_t free = console.Memory().FreeMemory();
  EXPECT_EQ(At(0, 33, 13), "Speicherinfo:");
  EXPECT_EQ(Row(2).substr(0, 17 + std::to_string(free).size()), " Freier Speicher:" + std::to_string(free));
  EXPECT_EQ(At(3, 0, 17), " Größter Block  :");
}

TEST_F(ApplicationTest, LowMemoryWarningStatesTheEntriesThatFit) {
  // After the question lists 150000 bytes stay free: 150000 div 70 = 2142.
  console.Memory().SetBudget(console.Memory().Taken() + kQuestionListsBytes + 150000);
  console.Type("x");  // the warning's key
  console.Key(27);    // the main menu: quit
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  const std::string warning = console.ScreenAtRead(0);
  EXPECT_NE(warning.find("Warnung beim Start des Programmes!"), std::string::npos) << warning;
  EXPECT_NE(warning.find("Größere Vokabeldateien können"), std::string::npos) << warning;
  EXPECT_NE(warning.find("(Freier Platz = ca.2142 Vokabeln)"), std::string::npos) << warning;
}

TEST_F(ApplicationTest, TooLittleMemoryForTheQuestionListsEndsAtOnce) {
  console.Memory().SetBudget(console.Memory().Taken() + kQuestionListsBytes + 13999);
  console.Type("x");
  RunApplication();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("Fehler beim Start des Programmes!")) << Screen();
  EXPECT_TRUE(Shows("Nicht genug freier Speicher zum")) << Screen();
}

}  // namespace
