// The lines of "vo2 info".
#include <gtest/gtest.h>

#include "convert/lesson_summary.h"
#include "platform/cp437.h"

namespace {

// Builds a lesson by hand and looks for the lines that LessonSummary must make of it, once with
// due counts and a last date and once without. The texts go in as code page 437 and come out as
// UTF-8.
TEST(LessonSummary, NamesOptionsInformationAndTheBoxesOfBothDirections) {
  VocabularyFileContent c;
  c.LanguageName1 = "Englisch                      ";
  c.LanguageName2 = platform::Utf8ToCp437("Deutsch (Österreich)          ");
  // Index 1 is language 1 and index 2 language 2; index 0 shows nowhere.
  c.CheckCase = {false, true, false};
  c.CheckAllMeanings = {false, false, true};
  c.FullyBack = {false, true, true};
  c.Info.autor = "Anna";
  c.Info.text[2] = "zweite Zeile";
  // Box 1 is counted in the Deutsch column, box 2 in the Englisch one. Boxes 2, 2, 5, 7 give two
  // new, one very good and one other; boxes 2, 2, 2, 0 give three new and one other.
  c.Entries = {VocEntry{2, 2, "a\\b"}, VocEntry{2, 2, "c\\d"}, VocEntry{5, 2, "e\\f"}, VocEntry{7, 0, "g\\h"}};
  const std::string summary = vo2::LessonSummary("LISTE", c, {{17, 3}, "24.12.2026"});
  const char* const lines[] = {
      "DATEI: LISTE       VOKABELN:    4\n",
      "Autor:        Anna\n",
      "\n              zweite Zeile\n",
      "Sprache 1:    Englisch                        Groß/Klein [X]  Mehrfachbed. [ ]  Ganz zurück [X]\n",
      "Sprache 2:    Deutsch (Österreich)            Groß/Klein [ ]  Mehrfachbed. [X]  Ganz zurück [X]\n",
      "Lernstand       Deutsch (Österreich)            Englisch\n",
      "[1] Nicht gewußt            0                            0\n",
      "[2] Neue Vokabeln           2                            3\n",
      "[5] Sehr gut gelernt        1                            0\n",
      "andere Kästen               1                            1\n\n",
      "Heute fällig               17                            3\n",
      "Zuletzt gelernt:         24.12.2026\n",
  };
  for (const char* line : lines) EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
  // Without a last date the line says "noch nie", and both due counts are 0.
  EXPECT_NE(vo2::LessonSummary("LISTE", c, {})
                .find("Heute fällig                0                            0\n"
                      "Zuletzt gelernt:         noch nie\n"),
            std::string::npos);
}

}  // namespace
