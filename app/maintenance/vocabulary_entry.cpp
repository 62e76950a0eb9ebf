#include "app/maintenance/vocabulary_entry.h"

#include <string>

#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

// The largest entry block (5 + 65 bytes); entering and changing need it free.
constexpr int kEntryReserve = 70;

// Field 3 of the entry form: the language-1 meaning, where editing starts.
constexpr int kFirstMeaningField = 3;

bool EntryMemoryLeft() { return platform::Current().Memory().LargestBlock() >= kEntryReserve; }

// The backslash separates the two meanings of an entry; one inside a meaning
// would move that split wherever the pair is shown, changed, listed or sorted.
bool IsStorableMeaning(std::string_view meaning) {
  return !meaning.empty() && meaning.find('\\') == std::string_view::npos;
}

// The typed meaning of language 1 or 2, without the blanks around it.
std::string TypedMeaning(int language) { return Trimmed(V_GET("edit_s32", language)); }

// The form shared by entering and changing: the entry number and the prompt
// line are shown only, the two meanings are edited.
void OpenEntryForm(std::string_view title) {
  const std::string rule = Replicate(36, "─"_cp[0]);
  Mask& m = TheMask();
  m.Open(0, 0, 0, title);
  m.AddLine("");
  m.AddLine(" Vokabel Nr: |@edit_n4] ");
  m.AddLine("");
  m.AddLine(" |@edit_s32[3] ");
  m.AddLine(rule);
  m.AddLine(" " + PlainMaskText(Trimmed(gLesson.LanguageName1)) + ":");
  m.AddLine(" >|edit_s32[1]< ");
  m.AddLine(rule);
  m.AddLine(" " + PlainMaskText(Trimmed(gLesson.LanguageName2)) + ":");
  m.AddLine(" >|edit_s32[2]< ");
  m.AddLine("");
}

}  // namespace

void EnterVocabulary() {
  Mask& m = TheMask();
  OpenEntryForm("Vokabeln eingeben:"_cp);
  ClearScreen();
  V_CLEAR("edit_s32");
  for (;;) {
    if (gLesson.VocCount >= kMaxVocabulary || !EntryMemoryLeft()) {
      ShowMessageAndWait(
          "Vokabeln eingeben:\\Diese Vokabeldatei hat\\die maximale Größe erreicht.\\"
          "Es können keine weiteren\\Vokabeln eingegeben werden.\\"_cp);
      return;
    }
    V_SET("edit_n4", 1, NumberField(gLesson.VocCount + 1, 4, 0));
    V_SET("edit_s32", 3, "Bedeutungen eingeben [ESC] Exit");
    m.Edit(kFirstMeaningField);
    if (m.Status == key::Esc) return;

    V_SET("edit_s32", 3, "Vokabel Speichern (J/N)?");
    m.Display();
    const int choice = ChoiceKey("nNjJ");
    if (choice == -1) return;
    if (choice <= 2) continue;  // "n": the typed pair stays in the form for correcting

    const std::string meaning1 = TypedMeaning(1);
    const std::string meaning2 = TypedMeaning(2);
    if (IsStorableMeaning(meaning1) && IsStorableMeaning(meaning2))
      AddEntry(meaning1, meaning2);
    else
      Beep();
    V_CLEAR("edit_s32");
  }
}

void AskVocabularyNumber(std::string_view title, std::int16_t& number) {
  number = 0;
  V_CLEAR("edit_n4");
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, title);
  m.AddLine("");
  m.AddLine(" Vokabel Nr.:>|edit_n4]< ");
  m.AddLine("");
  m.Edit(1);
  if (m.Status == key::Esc) return;

  const std::int16_t typed = V_GETINT("edit_n4", 0);
  if (typed >= 1 && typed <= gLesson.VocCount) {
    number = typed;
    return;
  }
  ShowMessageAndWait(std::string(title) + "\\Ungültige Vokabelnummer!\\Maximal "_cp +
                     IntToText(gLesson.VocCount) + "\\Bitte Taste drücken\\"_cp);
}

void EditVocabulary() {
  if (!EntryMemoryLeft()) {
    ShowMessageAndWait(
        "Vokabel editieren:\\Es ist nicht genug Speicher\\frei, um eine Vokabel zu\\verändern.\\"_cp);
    return;
  }
  std::int16_t number = 0;
  AskVocabularyNumber("Vokabel editieren:"_cp, number);
  if (number == 0) return;

  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[number].Meanings, meaning1, meaning2);
  V_SET("edit_s32", 1, meaning1);
  V_SET("edit_s32", 2, meaning2);
  V_SET("edit_s32", 3, "Bitte Bedeutungen eingeben:");
  V_SET("edit_n4", 1, IntToText(number));
  ClearScreen();
  OpenEntryForm("Vokabel editieren:"_cp);
  // There is no cancel: the fields are taken as they stand, ESC included.
  TheMask().Edit(kFirstMeaningField);

  meaning1 = TypedMeaning(1);
  meaning2 = TypedMeaning(2);
  if (!IsStorableMeaning(meaning1) || !IsStorableMeaning(meaning2)) {
    Beep();
    return;
  }
  ChangeEntry(number, meaning1, meaning2);
}

void DeleteVocabulary() {
  std::int16_t number = 0;
  AskVocabularyNumber("Eine Vokabel löschen:"_cp, number);
  if (number == 0) return;

  ClearScreen();
  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[number].Meanings, meaning1, meaning2);
  MessageBox(0, 0, 0,
             "Eine Vokabel löschen:\\Die Vokabel:\\"_cp + meaning1 + "\\" + meaning2 +
                 "\\wirklich löschen (J/N)?\\"_cp);
  if (ChoiceKey("nNjJ") < 3) return;  // "n", "N" or ESC
  DeleteEntry(number);
  ClearScreen();
}
