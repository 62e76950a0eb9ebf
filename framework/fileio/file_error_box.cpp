// The file error box, built on the program's mask: file name, operation and
// error in German.
#include <string>

#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/fileio/net_file.h"
#include "framework/masks/mask.h"
#include "platform/cp437.h"

namespace {

// Longest piece of a file name on one mask line; with the 13-column label and the closing blank a
// full line takes 74 columns.
constexpr std::size_t kNamePiece = 60;

}  // namespace

std::string FileErrorText(std::int16_t code) {
  switch (code) {
    case 0: return "OK";
    case 1: return "FileSharing nicht installiert";
    case 2: return "Datei nicht gefunden";
    case 3: return "Pfad nicht gefunden";
    case 4: return "Kein freies Handle";
    case 5: return "Zugriff verweigert";
    case 6: return "Ungültiges Handle"_cp;
    case 12: return "Nicht erlaubter Zugriffsmodus (Netzwerkkonflikt)";
    case dos_error::ShortWrite: return "Nicht alle Bytes geschrieben";
    case dos_error::ShortRead: return "Nicht alle Bytes gelesen";
    // Codes without a case, such as 32 for a sharing violation, show their number.
    default: return "DOS-Fehlercode: " + IntToText(code);
  }
}

void FileErrorBox(std::string_view fileName, std::string_view operation, std::int16_t code) {
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Fehlermeldung Dateisystem:");
  m.AddLine("");
  if (!fileName.empty()) {
    const std::string name = PlainMaskText(fileName);
    // Pieces are cut from the text PlainMaskText returned, so its length counts: 130 characters
    // give lines of 60, 60 and 10, the later ones indented by 13 blanks to stay under the first.
    for (std::size_t at = 0; at < name.size(); at += kNamePiece) {
      std::string label = at == 0 ? " Datei     : " : Spaces(13);
      m.AddLine(label + name.substr(at, kNamePiece) + " ");
    }
    m.AddLine("");
  }
  if (!operation.empty()) m.AddLine(" Operation : " + PlainMaskText(operation) + " ");
  m.AddLine(" Fehler    : " + FileErrorText(code) + " ");
  m.AddLine("");
  m.AddLine(" Bitte Taste drücken! "_cp);
  m.AddLine("");
  m.Show();
  WaitKey();
}

bool ShowFileError(const NetFile& f) {
  // The record is const and keeps its failure, so a second call shows the box again until an open
  // clears it.
  if (f.ErrorCode == 0) return false;
  FileErrorBox(f.ErrorFile, f.ErrorOp, f.ErrorCode);
  return true;
}
