/*
 * Shows a yes/no window before an HTML page is written and returns the answer. It writes nothing
 * itself; whether the file exists only decides the wording of the line that names it.
 */
#include "app/lists/html_confirm.h"

#include <string>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "platform/cp437.h"

bool ConfirmHtmlFile(std::string_view title, std::string_view question, std::string_view fileName) {
  const bool exists = FileExists(fileName);
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, title);
  m.AddLine("");
  m.AddLine(std::string(question) + " im HTML-Format ");
  m.AddLine(" als Datei auf die Festplatte geschrieben ");
  m.AddLine(" werden (J/N)? ");
  m.AddLine("");
  m.AddLine((exists ? " Die Datei wird überschrieben: "_cp : " Die Datei wird neu erzeugt: "_cp) +
            std::string(fileName) + " ");
  m.AddLine("");
  m.Show();
  // The result is the key's position in the string, so 3 and 4 are "j" and "J"; ESC, being
  // negative, counts as no.
  return ChoiceKey("nNjJ") >= 3;  // 1, 2 "n"/"N", -1 ESC
}
