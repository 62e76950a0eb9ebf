// The real program on a pseudo-terminal, read through a terminal emulator.
#include <locale.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/trainer_e2e/trainer_steps.h"

namespace {

using vt_test::PtyScreen;

using vt_test::PtyOptions;
using vt_test::VirtualScreen;
using namespace std::chrono_literals;

class TrainerE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  PtyScreen Start(std::vector<std::string> args = {}, std::vector<std::string> env = {}) {
    return PtyScreen(Options(std::move(args), std::move(env)));
  }
  PtyOptions Options(std::vector<std::string> args = {}, std::vector<std::string> env = {}) {
    args.insert(args.begin(), VT_TRAINER);
    return {.argv = args, .env = env, .workingDir = dir.path()};
  }
  // Until the program writes BEL after the first `from` bytes of its output.
  static bool BeepsAfter(PtyScreen& pty, std::size_t from) {
    for (auto end = std::chrono::steady_clock::now() + vt_test::kDefaultTimeout;
         std::chrono::steady_clock::now() < end;) {
      if (pty.Output().find('\a', from) != std::string::npos) return true;
      pty.Pump(20ms);
    }
    return false;
  }
  // Types one pair into the form of "Neue Vokabeln anfügen", from the main
  // menu and back to it.
  static void TypePair(PtyScreen& pty, std::string_view english, std::string_view german) {
    pty.Send("3");
    ASSERT_TRUE(pty.WaitForText("<1> Neue Vokabeln anf"));
    pty.Send("1");
    ASSERT_TRUE(pty.WaitForText("Englische Bedeutung:"));
    pty.Send(std::string(english) + "\t");
    pty.Send(std::string(german) + "\r");
    ASSERT_TRUE(pty.WaitForText("Vokabel Speichern (J/N)?"));
    pty.Send("J");
    ASSERT_TRUE(pty.WaitForText("Vokabel Nr:    2"));
    pty.Send("\x1b");
    ASSERT_TRUE(pty.WaitForText("<0> Zur"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  }
  // The first list of the lesson, from the main menu, up to its end prompt.
  static void ShowList(PtyScreen& pty) {
    pty.Send("4");
    ASSERT_TRUE(pty.WaitForText("Vokabeltrainer Listen:"));
    pty.Send("1");
    ASSERT_TRUE(pty.WaitForText("Kasten Nr."));
    pty.Send("\r");
    ASSERT_TRUE(pty.WaitForText("Bitte Taste drücken für Ende."));
  }
  // From the end of a list back to the main menu and out, the changed lesson
  // not saved.
  static void QuitFromList(PtyScreen& pty) {
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("Vokabeltrainer Listen:"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("(J/N)"));
    pty.Send("N");
    EXPECT_EQ(pty.WaitExit(), 0);
  }
};

TEST_F(TrainerE2E, MainMenuOnWhiteOnGreenAndEscEndsCleanly) {
  PtyScreen pty = Start();
  trainer_steps::PassSplash(pty);
  ASSERT_TRUE(pty.WaitForText("Varo Vokabeltrainer [2.20se]:"));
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
  ASSERT_TRUE(pty.WaitForText("Programm benötigt Grafikkarte MDA,CGA,EGA,VGA oder Herkules!"));
  EXPECT_TRUE(pty.WaitForText("Bildschirmsteuerung über ANSI.SYS nicht möglich"));
  pty.Send("x");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, DiagListsTheModulesAndEscEndsBeforeTheScreen) {
  PtyScreen pty = Start({"/DIAG"});
  ASSERT_TRUE(pty.WaitForText("USE MODUL:SHOW Version 2.30 vom 04.01.1999"));
  EXPECT_EQ(pty.Screen().Row(0).substr(0, 46), "USE MODUL:VELTOR   Version 2.30 vom 04.01.1999");
  EXPECT_EQ(pty.Screen().Row(4).substr(0, 46), "USE MODUL:WINDOWS  Version 2.30 vom 04.01.1999");
  pty.Send("\x1b");
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_FALSE(pty.Screen().AltScreen());
  EXPECT_EQ(pty.Output().find("\x1b[?1049h"), std::string::npos);  // the screen was never taken
}

TEST_F(TrainerE2E, WithoutPictureSupportTheMenuComesFirst) {
  PtyScreen pty = Start({}, {"TERM=xterm"});
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

// A packager strips the installed program, and with it the appended picture:
// what is left at the end is ELF data, which must not be shown as a picture.
TEST_F(TrainerE2E, StrippedProgramStartsToTheMenuWithoutAPicture) {
  const std::string stripped = dir.path() + "/vokabeltrainer";
  std::filesystem::copy_file(VT_TRAINER, stripped);
  ASSERT_EQ(std::system(("strip --strip-unneeded '" + stripped + "'").c_str()), 0);
  const std::string bytes = testing_support::ReadFile(stripped);
  ASSERT_GT(bytes.size(), 150000u) << "small enough that no picture would be tried";
  const std::string tail = bytes.substr(bytes.size() - 768);
  ASSERT_TRUE(std::any_of(tail.begin(), tail.end(), [](char c) { return static_cast<unsigned char>(c) > 63; }));

  PtyScreen pty({.argv = {stripped}, .env = {}, .workingDir = dir.path()});
  // A picture would wait for a key; the menu comes with none sent.
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  EXPECT_TRUE(pty.WaitForText("[kein Lernstoff geladen]"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, TwentyFourRowsLeaveOutABlankRowAndShowEveryRowWithContent) {
  PtyScreen full = Start();
  trainer_steps::PassSplash(full);
  ASSERT_TRUE(full.WaitForText("<0> Programm beenden"));
  ASSERT_TRUE(full.WaitForRest());
  PtyOptions options = Options();
  options.rows = 24;
  PtyScreen pty(options);
  // The first screen says once why a row is missing, on a row that is blank.
  ASSERT_TRUE(
      pty.WaitForText("Eine leere Zeile ist ausgeblendet; ein Terminal von 80 x 25 Zeichen zeigt alles."));
  EXPECT_EQ(pty.Screen().Row(3), full.Screen().Row(3));
  pty.Send("x");  // no menu key: the menu stays, the notice goes
  ASSERT_TRUE(pty.WaitUntil([](const VirtualScreen& s) { return s.Row(23) == std::string(80, ' '); }));
  ASSERT_TRUE(pty.WaitForRest());
  for (int r = 0; r < 24; ++r) EXPECT_EQ(pty.Screen().Row(r), full.Screen().Row(r)) << "row " << r;
  EXPECT_EQ(pty.Output().find("Dieses Programm braucht"), std::string::npos);

  pty.Send("6");  // the manual's key line is on the last row of the page
  ASSERT_TRUE(pty.WaitUntil([](const VirtualScreen& s) { return s.Row(23).starts_with(" [ESC] Exit"); }));
  EXPECT_TRUE(pty.Screen().Row(0).find("Varo Vokabeltrainer") != std::string::npos) << pty.Screen().Text();
  pty.Send("\x1b");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));

  TypePair(pty, "house", "Haus");
  ShowList(pty);
  EXPECT_TRUE(pty.WaitForText("house - Haus"));
  QuitFromList(pty);
}

TEST_F(TrainerE2E, Utf8CharacterWithoutACodePageFormBeeps) {
  PtyScreen pty = Start({}, {"TERM=xterm"});
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  std::size_t before = pty.Output().size();
  TypePair(pty, "€house", "Haus");
  EXPECT_TRUE(BeepsAfter(pty, before));
  ShowList(pty);
  EXPECT_TRUE(pty.WaitForText("house - Haus"));
  QuitFromList(pty);
}

// A terminal in a Latin-1 locale: umlauts go out and come in as Latin-1
// bytes, the frame through the terminal's line-drawing set, never UTF-8.
TEST_F(TrainerE2E, Latin1LocaleDrawsAndReadsLatin1) {
  locale_t latin1 = newlocale(LC_CTYPE_MASK, "de_DE.ISO-8859-1", static_cast<locale_t>(nullptr));
  ASSERT_NE(latin1, static_cast<locale_t>(nullptr))
      << "the locale de_DE.ISO-8859-1 is missing; scripts/install-deps.sh generates it";
  freelocale(latin1);
  PtyOptions options = Options({}, {"LANG=de_DE.ISO-8859-1"});
  options.latin1 = true;
  PtyScreen pty(options);
  ASSERT_TRUE(pty.WaitForText("<5> Konfiguration ändern"));
  const std::string& out = pty.Output();
  EXPECT_NE(out.find("Konfiguration \xE4ndern"), std::string::npos);
  // The menu window's shadow of blocks: xterm has no solid block in its
  // line-drawing set, so the checkerboard stands in.
  EXPECT_NE(out.find("\x1b(0a"), std::string::npos);
  EXPECT_EQ(pty.Screen().CellText(4, 21), "▒");
  for (unsigned char b : out) ASSERT_TRUE(b < 0x80 || b >= 0xA0) << "a byte of UTF-8 or C1: " << int{b};
  EXPECT_EQ(out.find("\xC3\xA4"), std::string::npos);

  std::size_t before = pty.Output().size();
  // The currency sign (A4h) has no such character in the code page.
  TypePair(pty, "house", "\xA4H\xE4uschen");
  EXPECT_TRUE(BeepsAfter(pty, before));
  ShowList(pty);
  EXPECT_TRUE(pty.WaitForText("house - Häuschen"));
  QuitFromList(pty);
  // The shell goes on in the normal set.
  EXPECT_GT(out.rfind("\x1b(B"), out.rfind("\x1b(0"));
}

TEST_F(TrainerE2E, CapitalIShowsTheMemoryPage) {
  PtyScreen pty = Start();
  trainer_steps::PassSplash(pty);
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("I");
  ASSERT_TRUE(pty.WaitForText("Speicherinfo:"));
  EXPECT_TRUE(pty.WaitForText(" Freier Speicher:"));
  pty.Send("x");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, ALessonOnTheCommandLineIsLoadedAtStart) {
  VocabularyFileContent lesson;
  lesson.LanguageName1 = "Englisch";
  lesson.LanguageName2 = "Deutsch";
  lesson.Info.autor = "Anna";
  lesson.Entries = {VocEntry{2, 2, "house\\Haus"}, VocEntry{5, 1, "street\\Stra\xE1" "e"}};
  std::filesystem::create_directory(dir.path() + "/sub");
  testing_support::WriteFile(dir.path() + "/sub/LISTE.VO2", EncodeVocabularyFile(lesson));

  PtyScreen pty = Start({"sub/liste.vo2"}, {"TERM=xterm"});  // the name as typed, matched without case
  ASSERT_TRUE(pty.WaitForText("[Datei LISTE.VO2, 2 Fragen]"));
  pty.Send("1");
  ASSERT_TRUE(pty.WaitForText("<2> Lernstand anzeigen"));
  pty.Send("2");
  ASSERT_TRUE(pty.WaitForText("DATEI: LISTE       VOKABELN:    2"));
  EXPECT_TRUE(pty.WaitForText("[5] Sehr gut gelernt        1                            0"));
  pty.Send("x");
  ASSERT_TRUE(pty.WaitForText("<0> Zur"));
  pty.Send("0");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  // The trainer works in the lesson's folder: saving replaces the file loaded.
  trainer_steps::SaveOverTheLoadedFile(pty);
  ASSERT_TRUE(pty.WaitForText("<2> Vokabeln speichern"));
  pty.Send("0");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("0");  // nothing changed: no question
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/LISTE.VO2"));
  EXPECT_EQ(testing_support::ReadFile(dir.path() + "/sub/LISTE.VO2"), EncodeVocabularyFile(lesson));
}

TEST_F(TrainerE2E, AnUnusableLessonOnTheCommandLineGetsTheLoadersMessage) {
  testing_support::WriteFile(dir.path() + "/KAPUTT.VO2", "no lesson at all");
  PtyScreen pty = Start({"KAPUTT.VO2"}, {"TERM=xterm"});
  ASSERT_TRUE(pty.WaitForText("Datei nicht verwendbar."));
  pty.Send(" ");
  ASSERT_TRUE(pty.WaitForText("[kein Lernstoff geladen]"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST_F(TrainerE2E, AMissingLessonIsOneLineOnStandardErrorBeforeTheScreen) {
  const struct {
    const char* lang;
    const char* line;
  } locales[] = {{"LANG=C.UTF-8", "vokabeltrainer: there is no lesson FEHLT.VO2.\r\n"},
                 {"LANG=de_DE.UTF-8", "vokabeltrainer: Die Vokabeldatei FEHLT.VO2 gibt es nicht.\r\n"}};
  for (const auto& l : locales) {
    PtyScreen pty = Start({"FEHLT.VO2"}, {l.lang});
    EXPECT_EQ(pty.WaitExit(), 2);
    EXPECT_EQ(pty.Output(), l.line);
    EXPECT_FALSE(pty.Screen().AltScreen());
  }
}

TEST_F(TrainerE2E, HelpAndVersionPrintWithoutTakingTheScreen) {
  PtyScreen version = Start({"--version"});
  EXPECT_EQ(version.WaitExit(), 0);
  EXPECT_EQ(version.Output(), "vokabeltrainer 1.2.0\r\n");
  PtyScreen help = Start({"--help", "/DIAG"});
  EXPECT_EQ(help.WaitExit(), 0);
  EXPECT_NE(help.Output().find("LESSON.VO2"), std::string::npos);
  EXPECT_EQ(help.Output().find("\x1b["), std::string::npos) << "no terminal control at all";
}

// German where the locale's language is German, English everywhere else; in
// the locale's code set, as the screen is.
TEST_F(TrainerE2E, HelpIsInTheLanguageAndCodeSetOfTheLocale) {
  const struct {
    std::vector<std::string> env;
    const char* words;
  } locales[] = {
      {{"LANG=C.UTF-8"}, "five boxes per direction of asking"},
      {{"LANG=C"}, "five boxes per direction of asking"},
      {{"LANG=de_DE.UTF-8"}, "f\xc3\xbcnf K\xc3\xa4sten je Abfragerichtung"},
      {{"LANG=de_DE.ISO-8859-1"}, "f\xfcnf K\xe4sten je Abfragerichtung"},
      // German messages, ASCII characters.
      {{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, "funf Kasten je Abfragerichtung"},
      // LANGUAGE picks the language where the locale is not plain C.
      {{"LANG=C.UTF-8", "LANGUAGE=de"}, "f\xc3\xbcnf K\xc3\xa4sten"},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=en"}, "five boxes"},
      // Not installed here, as after a login from another machine: the C
      // library has no messages for it, the code set comes from the name.
      {{"LANG=xx_YY.UTF-8"}, "five boxes"},
  };
  for (const auto& l : locales) {
    PtyScreen local = Start({"--help"}, l.env);
    EXPECT_EQ(local.WaitExit(), 0);
    EXPECT_NE(local.Output().find(l.words), std::string::npos) << l.env.back() << ": " << local.Output();
  }
}

}  // namespace
