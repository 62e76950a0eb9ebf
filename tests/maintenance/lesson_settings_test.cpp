#include "app/maintenance/lesson_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/maintenance/vocabulary_entry.h"
#include "framework/core/text.h"
#include "tests/maintenance/maintenance_fixture.h"

namespace {

constexpr int kEnter = 13, kEsc = 27;

using OptionsTest = MaintenanceTest;

// The check mark shown after the n-th occurrence of label on the screen.
std::string MarkAfter(const std::string& screen, const std::string& label, int n) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < n; ++i) at = screen.find(label, at == std::string::npos ? 0 : at + 1);
  if (at == std::string::npos) return "?";
  const std::size_t open = screen.find('>', at);
  return screen.substr(open + 1, 1);
}

TEST_F(OptionsTest, ShowsEachFlagAtItsLabel) {
  gLesson.CheckCase = {false, false, true};
  gLesson.CheckAllMeanings = {false, true, false};
  gLesson.FullyBack = {false, false, true};
  console.Key(kEsc);
  EditLanguagesAndOptions();

  const std::string s = Screen();
  EXPECT_TRUE(Shows("Vokabeltrainer - Sprachen/Optionen:")) << s;
  EXPECT_TRUE(Shows(" 1.Sprache:  >Englische Bedeutung           < ")) << s;
  EXPECT_TRUE(Shows(" 2.Sprache:  >Deutsche Bedeutung            < ")) << s;
  EXPECT_EQ(MarkAfter(s, "Groß/Klein:", 1), " ");
  EXPECT_EQ(MarkAfter(s, "Mehrfachbed.", 1), "X");
  EXPECT_EQ(MarkAfter(s, "Ganz zurück", 1), " ");
  EXPECT_EQ(MarkAfter(s, "Groß/Klein:", 2), "X");
  EXPECT_EQ(MarkAfter(s, "Mehrfachbed.", 2), " ");
  EXPECT_EQ(MarkAfter(s, "Ganz zurück", 2), "X");
  EXPECT_TRUE(Shows("< (X=Prüfen) ")) << s;
  EXPECT_TRUE(Shows("< (X=Aktiv) ")) << s;
}

TEST_F(OptionsTest, StoresTheFlagsInTheirOrderAndTheNamesPadded) {
  // Fields in order: name 1, its three marks, its typo mark and its
  // differences mark, then the same of language 2.
  Retype("Französisch");
  console.Key(kEnter);
  Retype("");  // case of language 1: blank
  console.Key(kEnter);
  Retype("x");  // alternatives of language 1
  console.Key(kEnter);
  Retype("q");  // fully back of language 1: any other character clears
  console.Key(kEnter);
  Retype("x");  // typos of language 1
  console.Key(kEnter);
  Retype("X");  // differences of language 1
  console.Key(kEnter);
  console.Key(kEnter);  // name 2 unchanged
  console.Key(kEnter);  // case of language 2 stays "X"
  Retype("");           // alternatives of language 2, then ESC
  console.Key(kEsc);
  EditLanguagesAndOptions();

  EXPECT_EQ(gLesson.LanguageName1, PadRight("Französisch"_cp, 30));
  EXPECT_EQ(gLesson.LanguageName2, PadRight("Deutsche Bedeutung", 30));
  EXPECT_FALSE(gLesson.CheckCase[1]);
  EXPECT_TRUE(gLesson.CheckAllMeanings[1]);
  EXPECT_FALSE(gLesson.FullyBack[1]);
  EXPECT_TRUE(gLesson.CheckCase[2]);
  EXPECT_FALSE(gLesson.CheckAllMeanings[2]);
  EXPECT_TRUE(gLesson.FullyBack[2]);  // never reached
  EXPECT_TRUE(gLesson.extras.forgiveTypos[0]);
  EXPECT_FALSE(gLesson.extras.forgiveTypos[1]);
  EXPECT_TRUE(gLesson.extras.showDifferences[0]);
  EXPECT_FALSE(gLesson.extras.showDifferences[1]);
  EXPECT_FALSE(gLesson.OptionsSaved);

  // The entry form shows the name without its padding.
  console.Key(kEsc);
  EnterVocabulary();
  EXPECT_TRUE(Shows(" Französisch: ")) << Screen();
}

TEST_F(OptionsTest, EscapeWithoutChangesStillClearsOptionsSaved) {
  console.Key(kEsc);
  EditLanguagesAndOptions();
  EXPECT_FALSE(gLesson.OptionsSaved);
  EXPECT_TRUE(gLesson.VocabularySaved);
  EXPECT_EQ(gLesson.LanguageName1, PadRight("Englische Bedeutung", 30));
  for (int language : {1, 2}) {
    EXPECT_TRUE(gLesson.CheckCase[language]);
    EXPECT_TRUE(gLesson.CheckAllMeanings[language]);
    EXPECT_TRUE(gLesson.FullyBack[language]);
  }
}

// The extra options take blank lines of the form, and one line of its own at
// the end: every line of the seed's form keeps its row and column, the frame
// moves down by that one line, and each extra mark shows its flag.
TEST_F(OptionsTest, ExtraOptionsFollowEachLanguagesThreeWithoutMovingThem) {
  gLesson.extras.forgiveTypos[0] = false;
  gLesson.extras.forgiveTypos[1] = true;
  gLesson.extras.showDifferences[0] = true;
  gLesson.extras.showDifferences[1] = false;
  console.Key(kEsc);
  EditLanguagesAndOptions();
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {3, "     Vokabeltrainer - Sprachen/Optionen:"},
      {5, " 1.Sprache:  >Englische Bedeutung"},
      {7, " Groß/Klein: >X< (X=Prüfen)"},
      {9, " Mehrfachbed.>X< (X=Prüfen)"},
      {11, " Ganz zurück >X< (X=Aktiv)"},
      {12, " Tippfehler verzeihen > < (X=Aktiv)"},
      {13, " Fehler zeigen, [+]   >X< (X=Aktiv)"},
      {14, " 2.Sprache:  >Deutsche Bedeutung"},
      {16, " Groß/Klein: >X< (X=Prüfen)"},
      {18, " Mehrfachbed.>X< (X=Prüfen)"},
      {20, " Ganz zurück >X< (X=Aktiv)"},
      {21, " Tippfehler verzeihen >X< (X=Aktiv)"},
      {22, " Fehler zeigen, [+]   > < (X=Aktiv)"},
  };
  // The form's text area begins at column 17, as when centred.
  for (const auto& line : lines)
    EXPECT_TRUE(At(line.row, 17, 63).starts_with(line.text)) << line.row << "\n" << Screen();
  EXPECT_EQ(At(23, 16, 1), "▀");  // the frame's bottom, one row below the seed's
  EXPECT_EQ(At(24, 0, 80), std::string(80, ' '));
  EXPECT_TRUE(gLesson.extras.forgiveTypos[1]);
  EXPECT_TRUE(gLesson.extras.showDifferences[0]);

  // A new lesson forgives no typos and shows no differences.
  ResetLesson();
  EXPECT_FALSE(gLesson.extras.forgiveTypos[1]);
  EXPECT_FALSE(gLesson.extras.showDifferences[0]);
}

using ImpressumTest = MaintenanceTest;

TEST_F(ImpressumTest, EditsTheInformationInItsVariablesAndLeavesTheLessonSaved) {
  V_SET("autor", 1, "Varo");
  V_SET("kurztext", 1, "Englisch 5");
  V_SET("erstellt_am", 1, "01.02.99");
  V_SET("text", 2, "zweite Zeile");
  V_SET("cr", 1, "(c) 1999");
  Retype("Meier");
  console.Key(kEnter);
  console.Key(kEnter);  // purpose unchanged
  console.Key(kEnter);  // date unchanged
  console.Type("Lektion 3");
  console.Key(kEsc);  // what is typed counts also after ESC
  EditImpressum();

  EXPECT_TRUE(Shows("Vokabeldatei - Impressum eingeben:")) << Screen();
  EXPECT_TRUE(Shows(" Verwendung:  >Englisch 5")) << Screen();
  EXPECT_TRUE(Shows(" Erstellt am: >01.02.99< ")) << Screen();
  EXPECT_TRUE(Shows("              >zweite Zeile")) << Screen();
  EXPECT_EQ(V_GET("autor", 1), PadRight("Meier", 25));
  EXPECT_EQ(V_GET("kurztext", 1), PadRight("Englisch 5", 25));
  EXPECT_EQ(V_GET("erstellt_am", 1), "01.02.99");
  EXPECT_EQ(V_GET("text", 1), PadRight("Lektion 3", 40));
  EXPECT_EQ(V_GET("text", 2), PadRight("zweite Zeile", 40));
  EXPECT_EQ(V_GET("cr", 1), PadRight("(c) 1999", 25));
  EXPECT_FALSE(LessonNeedsSaving());
}

}  // namespace
