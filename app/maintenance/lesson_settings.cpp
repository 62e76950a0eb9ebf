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

// The options of the lesson's extras, each after the seed's six: edit_s1[7]
// and [8] forgive typos in language 1 and 2, edit_s1[9] and [10] show the
// differences (and take "+") in language 1 and 2.
struct ExtraField {
  int field;
  bool (LessonExtras::*flags)[2];
};
constexpr std::array<ExtraField, 2> kExtraFields{{
    {7, &LessonExtras::forgiveTypos},
    {9, &LessonExtras::showDifferences},
}};
constexpr int kLanguages = 2;

// The title row of the form when centred with the seed's 18 lines: the form
// keeps it with its extra line, so every line of the seed keeps its row.
constexpr int kOptionsFormRow = 3;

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
  for (const ExtraField& extra : kExtraFields)
    for (int language = 0; language < kLanguages; ++language)
      V_SET("edit_s1", extra.field + language, CheckMark((gLesson.extras.*extra.flags)[language]));

  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, kOptionsFormRow, 0, "Vokabeltrainer - Sprachen/Optionen:");
  m.AddLine("");
  m.AddLine(" 1.Sprache:  >|edit_s30[1]< ");
  m.AddLine("");
  m.AddLine(" Groß/Klein: >|edit_s1[1]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Mehrfachbed.>|edit_s1[2]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Ganz zurück >|edit_s1[3]< (X=Aktiv) "_cp);
  // The extra options take the blank lines after each language's three;
  // language 2's second one is a line of its own at the form's end.
  m.AddLine(" Tippfehler verzeihen >|edit_s1[7]< (X=Aktiv) "_cp);
  m.AddLine(" Fehler zeigen, [+]   >|edit_s1[9]< (X=Aktiv) "_cp);
  m.AddLine(" 2.Sprache:  >|edit_s30[2]< ");
  m.AddLine("");
  m.AddLine(" Groß/Klein: >|edit_s1[4]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Mehrfachbed.>|edit_s1[5]< (X=Prüfen) "_cp);
  m.AddLine("");
  m.AddLine(" Ganz zurück >|edit_s1[6]< (X=Aktiv) "_cp);
  m.AddLine(" Tippfehler verzeihen >|edit_s1[8]< (X=Aktiv) "_cp);
  m.AddLine(" Fehler zeigen, [+]   >|edit_s1[10]< (X=Aktiv) "_cp);
  // However the editor ends, ESC included, the form's values are taken.
  m.Edit(1);

  for (int field = 1; field <= static_cast<int>(kOptionFields.size()); ++field)
    OptionOfField(field) = IsChecked(V_GET("edit_s1", field));
  for (const ExtraField& extra : kExtraFields)
    for (int language = 0; language < kLanguages; ++language)
      (gLesson.extras.*extra.flags)[language] = IsChecked(V_GET("edit_s1", extra.field + language));
  gLesson.LanguageName1 = V_GET("edit_s30", 1);
  gLesson.LanguageName2 = V_GET("edit_s30", 2);
  gLesson.OptionsSaved = false;
}
