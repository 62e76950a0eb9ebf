/*
 * Turns a run-time error number into a German explanation and shows it with its address on a
 * cleared screen until ESC is pressed.
 */
#include "framework/core/fatal_error.h"

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "platform/cp437.h"

std::string ErrorExplanation(int number) {
  switch (number) {
    case 4: return "Zu viele Dateien (in CONFIG.SYS wird FILES=20 benötigt)."_cp;
    case 5: return "Dateizugriff gesperrt (Mehrplatzbetrieb nicht zulässig)."_cp;
    case 100: return "Lesefehler auf Festplatte."_cp;
    case 101: case 154: return "Schreibfehler auf Festplatte."_cp;
    case 150: return "Festplatte darf nicht Schreibgeschützt sein."_cp;
    case 152: return "Festplatte nicht betriebsbereit."_cp;
    case 156: case 157: case 158: return "Störung beim Festplattenzugriff."_cp;
    case 202: return "Nicht genug Speicher frei. Stack overflow error."_cp;
    case 203: return "Nicht genug Speicher frei. Heap overflow error."_cp;
    // Numbers without a text of their own still get a sentence, so the caller never shows an empty
    // line.
    default: return "Keine Klartextfehlermeldung."_cp;
  }
}

void ShowFatalError(int number, unsigned line, unsigned column) {
  // The pair is given directly, so the error screen does not depend on the colour table.
  ClearScreenPair(15, 0);
  ConsoleWriteLn("Programmabbruch durch Fehler."_cp);
  ConsoleWriteLn("Fehlernummer : "_cp + std::to_string(number));
  ConsoleWriteLn("Fehleradresse: "_cp + std::to_string(line) + ":" + std::to_string(column));
  ConsoleWriteLn("Erklärung    : "_cp + ErrorExplanation(number));
  ConsoleWriteLn("Bitte [ESC] drücken"_cp);
  // Other keys are read and dropped.
  while (ReadKey() != "\x1b") {
  }
  // This wipes the message, so it has to wait for ESC.
  RestoreScreen();
}
