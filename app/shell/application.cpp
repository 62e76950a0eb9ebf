/*
 * Brings the trainer up and runs its main menu until the user quits. RunApplication prepares what
 * the menu relies on in a fixed order: splash, variables, the listener that records answers, the
 * question lists and an empty lesson; then it shows any notices, loads the named lesson and enters
 * MainMenu. If the question lists cannot be allocated, it returns before the menu. Start-up,
 * status line and menu loop share the lesson in gLesson.
 */
#include "app/shell/application.h"

#include <cstdint>

#include "app/files/file_functions.h"
#include "app/learning/history_recorder.h"
#include "app/learning/learning_menu.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lists/lists_menu.h"
#include "app/maintenance/input_menu.h"
#include "app/maintenance/lesson_settings.h"
#include "app/manual/manual.h"
#include "app/shell/rescue_copy.h"
#include "app/splash/splash.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/locale_names.h"

namespace {

constexpr std::int32_t kSplashThreshold = 150000;
constexpr std::int32_t kSplashTail = 64768;
constexpr std::int64_t kWarningThreshold = 200000;
// Turns free bytes into a rough number of entries for the warning: just under 200000 bytes reads
// as 2857.
constexpr std::int64_t kBytesPerEntry = 70;

std::int64_t FreeMemory() { return platform::Current().Memory().FreeMemory(); }

}  // namespace

void RunApplication(std::string_view lesson, const std::vector<std::string>& earlierRescueCopies) {
  // Names inside the program are CP437; the system gives the path in the
  // locale's code set.
  const std::string path = platform::LocaleWord(platform::Current().ProgramPath());
  const std::int32_t size = FileSizeOf(path);
  // The threshold is above kSplashTail, so the difference passed on is positive, at least 85233.
  if (size > kSplashThreshold) ShowSplash(path, size - kSplashTail);
  HideCursor();

  DeclareApplicationVariables();
  // Every answered question goes into the lesson's learning history.
  static HistoryRecorder recorder;
  // The address is handed over, so the recorder is static and outlives this function.
  SetAnswerListener(&recorder);

  std::int16_t status = 0;
  AllocQuestionLists(status);
  if (status != 0) {
    ShowMessageAndWait(
        "Vokabeltrainer 2.20 se:\\Fehler beim Start des Programmes!\\Nicht genug freier "
        "Speicher zum\\Start des Programmes\\Bitte Taste drücken.\\"_cp);
    return;
  }

  // Comes before LoadVocabularyFile, since a count of 0 set later would drop the loaded entries.
  gLesson.VocCount = 0;
  ResetLesson();

  if (FreeMemory() < kWarningThreshold) {
    ShowMessageAndWait(
        "Vokabeltrainer 2.20 se:\\Warnung beim Start des Programmes!\\Nicht genug freier "
        "Speicher.\\Größere Vokabeldateien können\\nicht bearbeitet werden.\\(Freier Platz = ca."_cp +
        std::to_string(FreeMemory() / kBytesPerEntry) + " Vokabeln)\\" + "Bitte Taste drücken.\\"_cp);
  }

  TellOfRescueCopies(earlierRescueCopies);
  if (!lesson.empty()) LoadVocabularyFile(lesson);
  MainMenu();
}

std::string MainMenuStatusLine() {
  // Checked first, so a lesson that has a name but no entries still reads as not loaded.
  if (gLesson.VocCount < 1) return "  [kein Lernstoff geladen]  ";
  if (!gLesson.LessonName.empty())
    return LineWithName("  [Datei ", gLesson.LessonName + ".VO2",
                        ", " + std::to_string(gLesson.VocCount) + " Fragen]  ", kMaskTextWidth);
  return "  [" + std::to_string(gLesson.VocCount) + " Fragen eingegeben]  ";
}

void MainMenu() {
  for (;;) {
    // The mask is built anew on each pass, so the status line shows what the last menu did to the
    // lesson.
    ClearScreen();
    Mask& m = TheMask();
    m.Open(0, 0, 0, " Varo Vokabeltrainer [2.20se]: ");
    for (const std::string& line :
         {std::string(), MainMenuStatusLine(), std::string(), "  <1> Vokabeln lernen"_cp, std::string(),
          "  <2> Dateifunktionen"_cp, std::string(), "  <3> Lernstoffeingabe und -pflege  "_cp,
          std::string(), "  <4> Vokabellisten"_cp, std::string(), "  <5> Konfiguration ändern"_cp,
          std::string(), "  <6> Bedienungsanleitung"_cp, std::string(), "  <0> Programm beenden  "_cp,
          std::string()})
      m.AddLine(line);
    m.Show();

    switch (ChoiceKey("123456I0")) {
      case 1: LearningAreaMenu(); break;
      case 2: FileFunctionsMenu(); break;
      case 3: VocabularyInputMenu(); break;
      case 4: ListsMenu(); break;
      case 5: EditLanguagesAndOptions(); break;
      case 6: ShowManual(); break;
      case 7: ShowMemoryInfo(); break;
      default: {  // "0" or ESC
        ClearScreen();
        std::int16_t answer = 0;
        // An answer of 0 lets the program end; any other goes back to the menu.
        AskSaveIfModified("Vokabeltrainer beenden:", answer);
        if (answer == 0) return;
        break;
      }
    }
  }
}

void ShowMemoryInfo() {
  TitleScreen(23, 22, "Speicherinfo:");
  ConsoleWriteLn();
  ConsoleWriteLn(" Freier Speicher:" + std::to_string(FreeMemory()));
  ConsoleWriteLn(" Größter Block  :"_cp + std::to_string(platform::Current().Memory().LargestBlock()));
  // Holds the page until a key is pressed, as MainMenu clears the screen next.
  WaitKey();
}
