// The terminal's code set. Cells are CP437 inside the program; a terminal in
// a UTF-8 locale gets every glyph as UTF-8, one in a Latin-1 or Latin-9 locale
// gets the letters that code set has, box drawing through the terminal's
// line-drawing set (terminfo acsc, smacs, rmacs, as curses draws its boxes)
// and the nearest ASCII character for the rest. Any other code set gets ASCII
// with line drawing. Typed bytes come back through the same table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class CodeSet { kUtf8, kLatin1, kLatin9, kAscii };

// The code set of a name as nl_langinfo(CODESET) gives it ("UTF-8",
// "ISO-8859-15", "ANSI_X3.4-1968", ...).
CodeSet CodeSetNamed(std::string_view name);

// The code set a locale name states ("de_DE.UTF-8", "de_DE.iso885915@euro");
// ASCII for a name that states none ("C", "de_DE").
CodeSet CodeSetOfLocaleName(std::string_view name);

// The code set of the user's locale (LC_ALL, LC_CTYPE, LANG). A locale that is
// not installed here (as after a login from another machine) still says its
// code set in its name, and the terminal uses that one. The program's own
// locale stays "C": number formats and the character classes of the C
// library must not change with the user's language.
CodeSet LocaleCodeSet();

// A message for standard output or standard error, written here in UTF-8, in
// the code set of the user's locale: unchanged in UTF-8, else each character
// the code set has as its byte and the others as the terminal's cells would
// show them without the line-drawing set.
std::string LocaleText(std::string_view utf8);

// Bytes in the code set of the user's locale (a path, a word of the command
// line) in UTF-8, to go into a message: LocaleText gives them back as they
// were. In Latin-1 and Latin-9 each byte is its character; in UTF-8, and in
// a locale without letters beyond ASCII (where names are UTF-8 all the same,
// locale_names.h), the bytes stay as they are.
std::string FromLocaleText(std::string_view text);

// The terminal's line-drawing set as terminfo describes it.
struct LineDrawing {
  std::string chars;   // acsc: pairs of a VT100 line-drawing character and the byte this terminal wants for it
  std::string enter;   // smacs
  std::string leave;   // rmacs
  std::string enable;  // enacs: sent once when the screen is taken over
};

// The CP437 code of a byte typed in a single-byte code set; -1 when the code
// page has no such character (and for every byte above 0x7F in ASCII).
int Cp437OfTypedByte(CodeSet set, std::uint8_t byte);

class CharsetEncoder {
 public:
  // One cell's bytes, and whether they are meant for the line-drawing set.
  struct Glyph {
    std::string_view bytes;
    bool lineDrawing = false;
  };

  // UTF-8.
  CharsetEncoder() : CharsetEncoder(CodeSet::kUtf8, {}) {}
  // Line drawing is used only when the terminal has both the set and the
  // sequences to switch to it and back.
  CharsetEncoder(CodeSet set, const LineDrawing& lines);

  CodeSet Set() const { return set_; }
  bool UsesLineDrawing() const { return !enter_.empty(); }
  Glyph Encode(std::uint8_t cp437) const { return {bytes_[cp437], lineDrawing_[cp437]}; }
  const std::string& EnterLineDrawing() const { return enter_; }
  const std::string& LeaveLineDrawing() const { return leave_; }

  // Plain output (display mode 0, text before the screen is taken over):
  // every CP437 byte as its glyph, except ESC, CR, LF, BEL and BS, which keep
  // their meaning. The line-drawing set is left before each of those and at
  // the end, so what follows is read in the normal set.
  std::string Plain(std::string_view cp437) const;

 private:
  CodeSet set_;
  std::array<std::string, 256> bytes_;
  std::array<bool, 256> lineDrawing_{};
  std::string enter_;
  std::string leave_;
};

}  // namespace platform
