// The message box that shows a mask's recorded error to the user.
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/windows.h"
#include "framework/masks/mask.h"
#include "platform/cp437.h"

namespace {

// "#" stands for the error's detail, "\" separates lines.
std::string ErrorText(int code) {
  // The codes whose text has no "#" are those recorded with an empty detail.
  switch (code) {
    case mask_error::TooManyLines: return "Zu viele Zeilen\\in der Maske!\\";
    case mask_error::TooManyFields: return "Zu viele Felder\\in der Maske!\\";
    case mask_error::BadMarker: return "Ungültige Steuersequenz\\'#'\\"_cp;
    case mask_error::BadColor: return "Ungültige Farbnummer\\'#'\\"_cp;
    case mask_error::BadEditorColors: return "Ungültige Editorfarbe\\'#'\\"_cp;
    case mask_error::UnknownVariable: return "Variable nicht definiert\\'#'\\";
    case mask_error::BadIndex: return "Ungültiger Variablenindex\\'#'\\"_cp;
    case mask_error::IndexOutOfRange: return "Index außerhalb Bereich\\'#'\\"_cp;
    case mask_error::BadWidth: return "Ungültige Breitenangabe\\'#'\\"_cp;
    case mask_error::TooWide: return "Fenster zu Breit (#)\\";
    case mask_error::TooHigh: return "Fenster zu Hoch (#)\\";
    case mask_error::BadFieldNumber: return "Ungültige Feldnummer (#)\\"_cp;
    case mask_error::NotEditable: return "Feld nicht editierbar (#)\\";
    case mask_error::NoEditableField: return "Maske nicht editierbar!\\";
    // An unlisted code yields an empty text, and ShowError then returns without touching the
    // screen.
    default: return {};
  }
}

}  // namespace

void Mask::ShowError() {
  if (Status >= 0) return;
  std::string text = ErrorText(Status);
  if (text.empty()) return;
  const std::size_t hash = text.find('#');
  // Only the first "#" is replaced, so a "#" inside the detail itself is shown as it is. For
  // TooWide with ErrText "84" the text becomes "Fenster zu Breit (84)".
  if (hash != std::string::npos) text.replace(hash, 1, ErrText);
  ClearScreen();
  // Each part ends with its own "\", so the parts can be joined without adding separators.
  MessageBox(0, 0, 6, "Fehlermeldung:\\Maskengenerator:\\"_cp + text + "Bitte Taste drücken!\\"_cp);
  WaitKey();
  // The mask is gone from the screen after this and the caller has to draw it again. Status keeps
  // its code, so another call shows the same message.
  ClearScreen();
}
