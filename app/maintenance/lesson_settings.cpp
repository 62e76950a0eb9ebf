#include "app/maintenance/lesson_settings.h"

#include <array>

#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"

namespace {

// The option behind each check-mark field edit_s1[1] .. edit_s1[6]: case,
// all alternatives and fully back of language 1, then the same of language 2.
struct OptionField {
  PerLanguage LessonState::*flags;
  int language;
};
constexpr std::array<OptionField, 6> kOptionFields{{
    {&LessonState::CheckCase, 1},
    {&LessonState::CheckAllMeanings, 1},
    {&LessonState::FullyBack, 1},
    {&LessonState::CheckCase, 2},
    {&LessonState::CheckAllMeanings, 2},
    {&LessonState::FullyBack, 2},
}};

bool& OptionOfField(int field) {
  const OptionField& f = kOptionFields[static_cast<std::size_t>(field - 1)];
  return (gLesson.*f.flags)[static_cast<std::size_t>(f.language)];
}

// The fields edit_s1[7] and edit_s1[8]: typos forgiven in language 1 and 2,
// kept with the lesson's extras.
constexpr int kTypoField1 = 7;
constexpr int kLanguages = 2;

bool& TypoOptionOfField(int field) { return gLesson.extras.forgiveTypos[field - kTypoField1]; }

bool IsChecked(const std::string& mark) { return !mark.empty() && (mark[0] == 'X' || mark[0] == 'x'); }

}  // namespace

void EditImpressum() {
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Vokabeldatei - Impressum eingeben:");
  m.AddLine("");
  m.AddLine(" Autor:       >|autor]< ");
  m.AddLine(" Verwendung:  >|kurztext]< ");
  m.AddLine(" Erstellt am: >|erstellt_am]< ");
  m.AddLine("");
  m.AddLine(" Bemerkungen: >|text[1]< ");
  m.AddLine("              >|text[2]< ");
  m.AddLine("              >|text[3]< ");
  m.AddLine("");
  // Whatever the fields hold when the editor returns is the lesson information.
  m.Edit(1);
}

void EditLanguagesAndOptions() {
  V_SET("edit_s30", 1, gLesson.LanguageName1);
  V_SET("edit_s30", 2, gLesson.LanguageName2);
  for (int field = 1; field <= static_cast<int>(kOptionFields.size()); ++field)
    V_SET("edit_s1", field, CheckMark(OptionOfField(field)));
  for (int field = kTypoField1; field < kTypoField1 + kLanguages; ++field)
    V_SET("edit_s1", field, CheckMark(TypoOptionOfField(field)));

  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Vokabeltrainer - Sprachen/Optionen:");
  m.AddLine("");
  m.AddLine(" 1.Sprache:  >|edit_s30[1]< ");
  m.AddLine("");
  m.AddLine(" Groß/Klein: >|edit_s1[1]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Mehrfachbed.>|edit_s1[2]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Ganz zurück >|edit_s1[3]< (X=Aktiv) "_cp);
  // The typo options take the blank lines after each language's three, so
  // that the form keeps its size and place.
  m.AddLine(" Tippfehler verzeihen >|edit_s1[7]< (X=Aktiv) "_cp);
  m.AddLine("");
  m.AddLine(" 2.Sprache:  >|edit_s30[2]< ");
  m.AddLine("");
  m.AddLine(" Groß/Klein: >|edit_s1[4]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Mehrfachbed.>|edit_s1[5]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Ganz zurück >|edit_s1[6]< (X=Aktiv) "_cp);
  m.AddLine(" Tippfehler verzeihen >|edit_s1[8]< (X=Aktiv) "_cp);
  // However the editor ends, ESC included, the form's values are taken.
  m.Edit(1);

  for (int field = 1; field <= static_cast<int>(kOptionFields.size()); ++field)
    OptionOfField(field) = IsChecked(V_GET("edit_s1", field));
  for (int field = kTypoField1; field < kTypoField1 + kLanguages; ++field)
    TypoOptionOfField(field) = IsChecked(V_GET("edit_s1", field));
  gLesson.LanguageName1 = V_GET("edit_s30", 1);
  gLesson.LanguageName2 = V_GET("edit_s30", 2);
  gLesson.OptionsSaved = false;
}
