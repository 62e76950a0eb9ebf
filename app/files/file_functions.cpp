/*
 * Runs the file menu and its actions on the one lesson in memory. Loading and clearing first go
 * through AskSaveIfModified and stop on any status other than 0, so the lesson is reset only after
 * the user has had the chance to save. A load then resets, reads the file, notes it as the
 * lesson's file and finally adds the history stored beside it. Deleting works on files alone and
 * skips the save question.
 */
#include "app/files/file_functions.h"

#include <string>

#include "app/files/history_message.h"
#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_history/current_history.h"
#include "app/lesson_location.h"
#include "framework/core/display.h"
#include "framework/core/file_select.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"
#include "platform/plain_files.h"

namespace {

constexpr std::string_view kVocabularyFiles = "*.VO2";

// ChoiceKey gives the position in the key list counted from 1, so n and N are 1 and 2, j and J are
// 3 and 4.
bool IsYesKey(int choice) { return choice >= 3; }  // of "nNjJ"; ESC gives -1

// Lets the user choose a vocabulary file. False when there is none to take:
// ESC, or no file (then the title's "keine Vokabeldateien" message is shown).
bool ChooseVocabularyFile(std::string_view boxTitle, std::string_view messageTitle, std::string& name) {
  ClearScreen();
  std::int16_t code = 0;
  Fileselectbox(kVocabularyFiles, name, boxTitle, code);
  if (code == 27) return false;
  if (name.empty()) {
    ShowMessageAndWait(std::string(messageTitle) +
                       "\\Auf dem aktuellen Datenträger\\befinden sich keine Vokabel-\\dateien.\\"_cp);
    return false;
  }
  return true;
}

}  // namespace

void AskSaveIfModified(std::string_view title, std::int16_t& status) {
  // Must be 0 before the save dialog, because a cancelled dialog leaves status as it was, and that
  // has to read as "go on".
  status = 0;
  if (!LessonNeedsSaving()) return;
  ShowMessage(
      std::string(title) +
      "\\Die aktuelle Datei wurde\\bearbeitet und nicht ab-\\gespeichert.\\Soll die Datei gespeichert\\"
      "werden (J/N)?\\");
  const int choice = ChoiceKey("nNjJ");
  if (choice == -1)
    status = 27;
  else if (IsYesKey(choice))
    SaveVocabularyFile(status);
}

void LoadVocabulary() {
  std::int16_t status = 0;
  AskSaveIfModified("Vokabeln laden:", status);
  // Stops on ESC (27) and on a failed save (-1) alike, before a file is chosen or the lesson
  // touched.
  if (status != 0) return;
  std::string name;
  if (!ChooseVocabularyFile("Vokabeln laden:", "Vokabeldatei laden:", name)) return;
  LoadVocabularyFile(name);
}

void LoadVocabularyFile(std::string_view name) {
  // ReadVocabularyFile requires a lesson that has just been reset.
  ResetLesson();
  std::int16_t status = 0;
  ReadVocabularyFile(name, status);
  // Applies to both failures. Only -1 gets a message below; for 1 the reader has already shown its
  // own.
  if (status != 0) ForgetLessonFile();
  if (status == -1) {
    ResetLesson();
    ShowMessageAndWait(
        "Vokabeldatei laden:\\Beim Laden der Datei ist ein\\Fehler aufgetreten.\\Datei nicht verwendbar.\\");
  } else if (status == 0) {
    NoteLessonFile(name);
    gLesson.LessonName = LessonNameOfFile(name);
    // The lesson is loaded whatever the history file holds; one message says
    // when it could not be used.
    if (const std::string problem = LoadHistoryBeside(name); !problem.empty())
      ShowHistoryMessage("Vokabeldatei laden:", problem);
  }
}

void ClearWorkingMemory() {
  std::int16_t status = 0;
  AskSaveIfModified("Arbeitsspeicher löschen:"_cp, status);
  // Comes before the status test so that the question also leaves the screen when the user stops.
  ClearScreen();
  if (status != 0) return;
  ResetLesson();
  ForgetLessonFile();
  ShowMessageAndWait("Arbeitsspeicher löschen:\\Der Vokabeltrainer ist\\neu initialisiert.\\"_cp);
}

void DeleteVocabularyFile() {
  std::string name;
  if (!ChooseVocabularyFile("Datei löschen:"_cp, "Vokabeldatei löschen:"_cp, name)) return;
  ShowMessage("Vokabeldatei löschen:\\"_cp + LineWithName("Die Datei ", name, "", kMessageTextWidth) +
              "\\wirklich löschen (J/N)?\\"_cp);
  // ESC gives -1 and so counts as no. Below, the history is erased first, and if that fails the ||
  // skips EraseFile and the vocabulary file stays.
  if (!IsYesKey(ChoiceKey("nNjJ"))) return;
  // The learning history goes with its lesson.
  if (!EraseHistoryBeside(name) || !platform::EraseFile(name))
    ShowMessageAndWait(
        "Vokabeldatei löschen:\\Bei Löschen der Datei ist\\ein Fehler aufgetreten.\\Bitte Taste drücken!\\"_cp);
}

void FileFunctionsMenu() {
  for (;;) {
    ShowMessage(
        "Vokabeltrainer Dateifunktionen:\\<1> Vokabeln laden\\<2> Vokabeln speichern\\"
        "<3> Arbeitsspeicher löschen\\<4> Datei löschen\\<0> Zurück\\"_cp);
    std::int16_t status = 0;
    // "0" is position 5 and ESC is -1, so both reach default and leave the menu. Choice 1 leaves
    // it even when the load was cancelled; the others show the menu again.
    switch (ChoiceKey("12340")) {
      case 1:
        LoadVocabulary();
        return;
      case 2:
        // The status is not looked at, because the save dialog reports its failures itself.
        SaveVocabularyFile(status);
        break;
      case 3:
        ClearWorkingMemory();
        break;
      case 4:
        DeleteVocabularyFile();
        break;
      default:
        return;
    }
  }
}
