/*
 * Fills the table of colour roles in gColors, first with built-in defaults and then, when a
 * complete colour file is found, with the rows from disk. LoadColorScheme does this for the
 * running program and goes on to clear the screen. The drawing code's SetColor picks its colours
 * from the same table, so the table has to be filled before anything is painted. The display mode
 * and the program name must be set before LoadColorScheme is called.
 */
#include "framework/core/colors.h"

#include <cstdio>
#include <cstring>

#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/regular_file.h"

// The rows start as zeros, so every role is black on black until SetDefaultColors has run.
ColorState gColors;

namespace {

// The three pairs stand in the order of ColorRow: direct, second, mono.
struct DefaultRow {
  // It fits the 16 characters of a row only after conversion: "Untergrund grün " has 17 bytes in
  // UTF-8 but 16 in CP437.
  const char* name;  // UTF-8
  int dfg, dbg, sfg, sbg, mfg, mbg;
};

// The position is the role number that SetColor takes, so entries must not be reordered:
// SetColor(9), for instance, means "Fenster Text".
constexpr DefaultRow kDefaults[47] = {
    {"Unsichtbar      ", 0, 0, 0, 0, 0, 0},
    {"Untergrund grün ", 15, 2, 15, 2, 7, 0},
    {"Untergrund rot  ", 15, 4, 15, 4, 7, 0},
    {"Untergrund lila ", 15, 5, 15, 5, 7, 0},
    {"Fensterrand grün", 0, 2, 0, 2, 7, 0},
    {"Fensterrand rot ", 0, 4, 0, 4, 7, 0},
    {"Fensterrand lila", 0, 5, 0, 5, 7, 0},
    {"Fenster Grund   ", 0, 7, 0, 7, 7, 0},
    {"Fenster Kopf    ", 15, 4, 15, 4, 0, 7},
    {"Fenster Text    ", 0, 7, 0, 7, 7, 0},
    {"Fenster Titel   ", 1, 7, 1, 7, 15, 0},
    {"Fenster Text Hi ", 10, 7, 10, 7, 15, 0},
    {"Fenster Cursor  ", 15, 1, 15, 1, 0, 7},
    {"Fenster Text Inv", 7, 0, 7, 0, 0, 7},
    {"Edit Untergrund ", 0, 6, 0, 6, 7, 0},
    {"Edit Cursor     ", 15, 0, 15, 0, 0, 7},
    {"Fehlermeldung   ", 14, 4, 14, 4, 0, 7},
    {"Fusszeile       ", 0, 7, 0, 7, 0, 7},
    {"Fusszeile Hi    ", 10, 7, 10, 7, 0, 7},
    {"POPDOWN (blau)  ", 15, 1, 15, 1, 0, 7},
    {"POPDOWN (grün)  ", 15, 2, 15, 2, 0, 7},
    {"POPDOWN (rot)   ", 15, 4, 15, 4, 0, 7},
    {"Liste Untergrund", 7, 0, 7, 0, 7, 0},
    {"Liste FeTitel   ", 15, 4, 15, 4, 0, 7},
    {"Liste Titel     ", 10, 0, 15, 0, 15, 0},
    {"Liste Fehler    ", 12, 0, 15, 0, 15, 0},
    {"Liste Text      ", 7, 0, 7, 0, 7, 0},
    {"Liste Text Hi   ", 15, 0, 15, 0, 15, 0},
    {"Liste Cursor    ", 7, 1, 15, 3, 0, 7},
    {"Liste Cursor Hi ", 15, 1, 15, 3, 0, 7},
    {"Liste Text Dark ", 9, 0, 9, 0, 7, 0},
    {"Schatten        ", 9, 0, 9, 0, 7, 0},
    {"ATTR blau/sw.   ", 1, 0, 1, 0, 7, 0},
    {"ATTR rot/sw.    ", 4, 0, 4, 0, 7, 0},
    {"ATTR grün/sw.   ", 2, 0, 2, 0, 7, 0},
    {"ATTR cyan/sw.   ", 3, 0, 3, 0, 7, 0},
    {"ATTR magenta/sw.", 5, 0, 5, 0, 7, 0},
    {"ATTR gelb/sw.   ", 6, 0, 6, 0, 7, 0},
    {"ATTR weiß/sw.   ", 7, 0, 7, 0, 7, 0},
    {"ATTR grau/sw.   ", 8, 0, 8, 0, 7, 0},
    {"ATTR hlblau/sw. ", 9, 0, 9, 0, 15, 0},
    {"ATTR hlrot/sw.  ", 12, 0, 12, 0, 15, 0},
    {"ATTR hlgrün/sw. ", 10, 0, 10, 0, 15, 0},
    {"ATTR hlcyan/sw. ", 11, 0, 11, 0, 15, 0},
    {"ATTR hlmgnta/sw.", 13, 0, 13, 0, 15, 0},
    {"ATTR hlgelb/sw. ", 14, 0, 14, 0, 15, 0},
    {"ATTR hlweiß/sw. ", 15, 0, 15, 0, 15, 0},
};

// The name must already be CP437 and at most 16 bytes long, as the copy does not check it. The
// colours must fit a byte.
void SetRow(ColorRow& row, const std::string& name, int dfg, int dbg, int sfg, int sbg, int mfg,
            int mbg) {
  // Clearing first leaves zeros behind a short name: "UNUSED" gives the length 6, six letters and
  // ten zero bytes.
  std::memset(row.name, 0, sizeof row.name);
  row.name[0] = static_cast<std::uint8_t>(name.size());
  std::memcpy(row.name + 1, name.data(), name.size());
  row.directFg = static_cast<std::uint8_t>(dfg);
  row.directBg = static_cast<std::uint8_t>(dbg);
  row.secondFg = static_cast<std::uint8_t>(sfg);
  row.secondBg = static_cast<std::uint8_t>(sbg);
  row.monoFg = static_cast<std::uint8_t>(mfg);
  row.monoBg = static_cast<std::uint8_t>(mbg);
}

// 28 characters of text and the closing 0x1a.
constexpr std::size_t kHeaderSize = 29;
// 65 rows of 23 bytes make 1495.
constexpr std::size_t kTableSize = kColorRows * sizeof(ColorRow);

}  // namespace

// The index must lie in 0 to 64; it is not checked here.
std::string ColorRowName(int index) {
  const ColorRow& row = gColors.table[static_cast<std::size_t>(index)];
  // The length byte can come from a file and hold any value up to 255, so it is cut to the 16
  // bytes that belong to the name.
  std::size_t n = row.name[0] > 16 ? 16 : row.name[0];
  return std::string(reinterpret_cast<const char*>(row.name + 1), n);
}

void SetDefaultColors() {
  for (int i = 0; i < kColorRows; ++i) {
    // Roles 47 to 64 have no default of their own and become grey on black.
    if (i < 47) {
      const DefaultRow& d = kDefaults[i];
      SetRow(gColors.table[i], platform::Utf8ToCp437(d.name), d.dfg, d.dbg, d.sfg, d.sbg, d.mfg,
             d.mbg);
    } else {
      SetRow(gColors.table[i], "UNUSED", 7, 0, 7, 0, 7, 0);
    }
  }
}

void ReadColorFile(std::string name) {
  // The defaults go in first, so each early return below, and a file with a wrong header or too
  // few bytes, still leaves a complete table.
  SetDefaultColors();
  if (name.empty()) name = "video.dta";
  if (!FileExists(name)) return;
  std::FILE* f = platform::OpenRegularStream(platform::DiskPath(name), "rb");
  if (f == nullptr) return;
  static_assert(kHeaderSize == 29 && kTableSize == 1495);
  const std::string header = "Varo VELTOR Bildschirmfarben\x1a";
  char got[kHeaderSize];
  if (std::fread(got, 1, kHeaderSize, f) == kHeaderSize &&
      std::memcmp(got, header.data(), kHeaderSize) == 0) {
    // Read into a local table, so that a short file cannot leave gColors half replaced. The rows
    // are plain bytes of asserted size, so the file's layout is that of memory.
    std::array<ColorRow, kColorRows> table;
    if (std::fread(table.data(), 1, kTableSize, f) == kTableSize) gColors.table = table;
  }
  (void)std::fclose(f);  // read only: nothing to lose
}

void LoadColorScheme() {
  ReadColorFile(gStartup.ProgramName + ".VID");
  if (gDisplay.DisplayMode == 0) StdOut("\x1b[0m");
  // Must precede ClearScreen, which paints with role ColorVariant + 1, here role 1.
  gColors.ColorVariant = 0;
  ClearScreen();
  // ClearScreen moves only the framework cursor home; this also moves the terminal's in ANSI mode.
  GotoRowCol(0, 0);
  SetColor(9);
}

void SetEditColors(int field, int cursor, int done) {
  gColors.EditFieldColor = field;
  gColors.EditCursorColor = cursor;
  gColors.EditDoneColor = done;
}
