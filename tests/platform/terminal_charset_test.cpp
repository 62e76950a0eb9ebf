/*
 * Pins down how code page 437 cells travel to a terminal and back under different code sets. A
 * charset or locale name picks a CodeSet; with it and a terminal's LineDrawing strings
 * CharsetEncoder turns cells into bytes, and Cp437OfTypedByte takes typed bytes the other way. The
 * last test converts between locale bytes and UTF-8 instead. It changes LC_ALL for the whole
 * process and so has to put it back.
 */
#include "platform/terminal_charset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

// xterm's terminfo entry.
const LineDrawing kXterm{"``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0", "\x1b(B", ""};

struct NamedSet {
  const char* name;
  CodeSet set;
};

// Both spellings of UTF-8 and of Latin-1 must lead to the same set, whatever their case and
// hyphens. Names outside the supported sets, such as KOI8-R, and an empty name fall back to ASCII.
TEST(CodeSet, NamesAsTheLocaleGivesThem) {
  const NamedSet cases[] = {
      {"UTF-8", CodeSet::kUtf8},         {"utf8", CodeSet::kUtf8},
      {"ISO-8859-1", CodeSet::kLatin1},  {"iso88591", CodeSet::kLatin1},
      {"ISO-8859-15", CodeSet::kLatin9}, {"ANSI_X3.4-1968", CodeSet::kAscii},
      {"KOI8-R", CodeSet::kAscii},       {"ISO-8859-2", CodeSet::kAscii},
      {"", CodeSet::kAscii},
  };
  for (const NamedSet& c : cases) EXPECT_EQ(CodeSetNamed(c.name), c.set) << c.name;
}

// The code set is what stands between the dot and the @. A name without a dot gives ASCII:
// de_DE@euro is not taken for Latin-9 on the strength of its modifier.
TEST(CodeSet, StatedInTheNameOfALocale) {
  const NamedSet cases[] = {
      {"de_DE.UTF-8", CodeSet::kUtf8},         {"en_US.utf8", CodeSet::kUtf8},
      {"de_DE.ISO-8859-15@euro", CodeSet::kLatin9}, {"de_DE@euro", CodeSet::kAscii},
      {"de_DE", CodeSet::kAscii},              {"C", CodeSet::kAscii},
  };
  for (const NamedSet& c : cases) EXPECT_EQ(CodeSetOfLocaleName(c.name), c.set) << c.name;
}

// The cases fix an order of choice: the code set's own character, then line drawing, then an ASCII
// substitute. The degree sign F8h is B0h in Latin-1 but the line drawing f in ASCII, and a corner
// without line drawing is a plus. Double lines take the single forms, so C9h becomes l.
TEST(CharsetEncoder, EachCellAsTheCodeSetAndTheLineDrawingSetShowIt) {
  const LineDrawing none{};
  // A Linux console entry: its own byte for the horizontal line, no corners.
  const LineDrawing console{"q\xC4x\xB3", "\x0e", "\x0f", "\x1b)0"};
  // The Linux console's terminfo entry.
  const LineDrawing linuxConsole{"++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0e",
                                 "\x0f", "\x1b)0"};
  struct Case {
    const char* what;
    CodeSet set;
    const LineDrawing& lines;
    std::uint8_t cp437;
    std::string bytes;
    // True when the byte means the glyph only while the terminal is switched to line drawing;
    // outside it the q for CDh would show as a letter.
    bool lineDrawing;
  } cases[] = {
      {"a umlaut", CodeSet::kLatin1, kXterm, 0x84, "\xE4", false},
      {"sharp s", CodeSet::kLatin1, kXterm, 0xE1, "\xDF", false},
      {"section", CodeSet::kLatin1, kXterm, 0x15, "\xA7", false},
      {"one half in Latin-1", CodeSet::kLatin1, kXterm, 0xAB, "\xBD", false},
      {"one half, which Latin-9 lacks", CodeSet::kLatin9, kXterm, 0xAB, "?", false},
      {"capital O umlaut in Latin-9", CodeSet::kLatin9, kXterm, 0x99, "\xD6", false},
      {"the blank at FFh", CodeSet::kLatin1, kXterm, 0xFF, " ", false},
      {"double corner", CodeSet::kLatin1, kXterm, 0xC9, "l", true},
      {"double line", CodeSet::kLatin1, kXterm, 0xCD, "q", true},
      {"single vertical", CodeSet::kLatin1, kXterm, 0xB3, "x", true},
      {"cross", CodeSet::kLatin1, kXterm, 0xC5, "n", true},
      {"shade", CodeSet::kLatin1, kXterm, 0xB1, "a", true},
      {"degree in Latin-1 is its own", CodeSet::kLatin1, kXterm, 0xF8, "\xB0", false},
      {"degree in ASCII is line drawing", CodeSet::kAscii, kXterm, 0xF8, "f", true},
      {"umlaut in ASCII", CodeSet::kAscii, kXterm, 0x84, "a", false},
      {"solid block, which xterm lacks", CodeSet::kLatin1, kXterm, 0xDB, "a", true},
      {"half block on a terminal with a solid block", CodeSet::kLatin1, linuxConsole, 0xDF, "0", true},
      {"block without line drawing", CodeSet::kLatin1, none, 0xDC, "#", false},
      {"alpha", CodeSet::kLatin1, kXterm, 0xE0, "a", false},
      {"smiley", CodeSet::kLatin1, kXterm, 0x01, "o", false},
      {"cell 0", CodeSet::kLatin1, kXterm, 0x00, " ", false},
      {"house", CodeSet::kLatin1, kXterm, 0x7F, "^", false},
      {"letter", CodeSet::kAscii, kXterm, 'q', "q", false},
      {"corner without line drawing", CodeSet::kLatin1, none, 0xDA, "+", false},
      {"line without line drawing", CodeSet::kAscii, none, 0xC4, "-", false},
      {"the console's own byte", CodeSet::kLatin1, console, 0xC4, "\xC4", true},
      {"a corner the console entry lacks", CodeSet::kLatin1, console, 0xDA, "+", false},
  };
  for (const Case& c : cases) {
    CharsetEncoder encoder(c.set, c.lines);
    CharsetEncoder::Glyph g = encoder.Encode(c.cp437);
    EXPECT_EQ(g.bytes, c.bytes) << c.what;
    EXPECT_EQ(g.lineDrawing, c.lineDrawing) << c.what;
  }
}

TEST(CharsetEncoder, Utf8IsEveryGlyphAndNeverLineDrawing) {
  // Line drawing is offered here and must be ignored, since UTF-8 has a character for each of the
  // 256 cells.
  CharsetEncoder utf8(CodeSet::kUtf8, kXterm);
  EXPECT_FALSE(utf8.UsesLineDrawing());
  for (int c = 0; c < 256; ++c) {
    auto code = static_cast<std::uint8_t>(c);
    EXPECT_EQ(utf8.Encode(code).bytes, GlyphUtf8(code)) << c;
    EXPECT_FALSE(utf8.Encode(code).lineDrawing) << c;
  }
}

// No cell may reach the terminal as a control byte, in any single-byte set,
// with or without line drawing.
TEST(CharsetEncoder, SingleByteSetsSendOnePrintableByteACell) {
  for (CodeSet set : {CodeSet::kLatin1, CodeSet::kLatin9, CodeSet::kAscii})
    for (const LineDrawing& lines : {kXterm, LineDrawing{}}) {
      CharsetEncoder encoder(set, lines);
      for (int c = 0; c < 256; ++c) {
        CharsetEncoder::Glyph g = encoder.Encode(static_cast<std::uint8_t>(c));
        // ASSERT rather than EXPECT: the next line reads the first byte, which an empty result
        // does not have.
        ASSERT_EQ(g.bytes.size(), 1u) << c;
        auto b = static_cast<unsigned char>(g.bytes[0]);
        // Shuts out 00h to 1Fh, DEL and the second control range 80h to 9Fh, which a terminal may
        // obey instead of showing.
        EXPECT_TRUE(b >= 0x20 && b != 0x7F && (b < 0x80 || b >= 0xA0)) << c;
        if (set == CodeSet::kAscii) {
          EXPECT_LT(b, 0x80) << c;
        }
      }
    }
}

TEST(CharsetEncoder, EveryLatinLetterTypedBackIsTheSameCell) {
  for (CodeSet set : {CodeSet::kLatin1, CodeSet::kLatin9}) {
    CharsetEncoder encoder(set, kXterm);
    for (int c = 0; c < 256; ++c) {
      CharsetEncoder::Glyph g = encoder.Encode(static_cast<std::uint8_t>(c));
      auto b = static_cast<std::uint8_t>(g.bytes[0]);
      // Below 80h several cells can share a byte: alpha E0h is sent as a, so it cannot come back
      // as E0h. Line drawing bytes are passed over too, as they are not characters of the code
      // set.
      if (g.lineDrawing || b < 0x80) continue;
      EXPECT_EQ(Cp437OfTypedByte(set, b), c) << c;
    }
  }
}

TEST(TypedByte, BecomesItsCp437CharacterOrNone) {
  struct Case {
    CodeSet set;
    std::uint8_t byte;
    // An int, so that -1 for no character stays apart from FFh, the answer for the no-break space
    // A0h.
    int cp437;
  } cases[] = {
      {CodeSet::kLatin1, 0xE4, 0x84}, {CodeSet::kLatin1, 0xC4, 0x8E}, {CodeSet::kLatin1, 0xDF, 0xE1},
      {CodeSet::kLatin1, 0xA7, 0x15}, {CodeSet::kLatin1, 0xB0, 0xF8}, {CodeSet::kLatin1, 0xA0, 0xFF},
      {CodeSet::kLatin1, 0xA4, -1},   {CodeSet::kLatin1, 0xFE, -1},   {CodeSet::kLatin1, 0x85, -1},
      {CodeSet::kLatin9, 0xE4, 0x84}, {CodeSet::kLatin9, 0xA4, -1},   {CodeSet::kLatin9, 0xBD, -1},
      {CodeSet::kAscii, 0xE4, -1},    {CodeSet::kAscii, 'a', 'a'},    {CodeSet::kLatin1, 'Z', 'Z'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp437OfTypedByte(c.set, c.byte), c.cp437) << static_cast<int>(c.set) << " " << int{c.byte};
}

// Line drawing is switched on once for a run and off before the next other byte, even a line
// break, and at the end of the text. C9h CDh BBh CR LF sends the switch, lqk and the switch back
// before CR LF, so the terminal is not left in line drawing.
TEST(PlainOutput, KeepsTheControlsAndDrawsTheRestInTheCodeSet) {
  struct Case {
    const char* what;
    CodeSet set;
    std::string in;
    std::string out;
  } cases[] = {
      {"controls", CodeSet::kUtf8, "\x1b[1mA\r\n\x07\x08", "\x1b[1mA\r\n\x07\x08"},
      {"glyphs", CodeSet::kUtf8, "\x01\x0c\x84\xe1\x15\x7f", "☺♀äß§⌂"},
      {"latin", CodeSet::kLatin1, "\x84\xe1\x15", "\xE4\xDF\xA7"},
      {"box, then a line break", CodeSet::kLatin1, "\xC9\xCD\xBB\r\n\x84", "\x1b(0lqk\x1b(B\r\n\xE4"},
      {"ends in line drawing", CodeSet::kAscii, "a\xC4", "a\x1b(0q\x1b(B"},
  };
  for (const Case& c : cases) EXPECT_EQ(CharsetEncoder(c.set, kXterm).Plain(c.in), c.out) << c.what;
}

// Bytes of the locale (a path, a command-line word) go into a UTF-8 message
// and come out of it as they were, also those code page 437 has no form of.
TEST(LocaleText, GivesBackTheBytesOfTheLocale) {
  std::string everyLatinByte;
  for (int b = 0xA0; b <= 0xFF; ++b) everyLatinByte += static_cast<char>(b);
  const struct {
    const char* locale;  // LC_ALL; the one of Latin-9 need not be installed, its name says its code set
    std::string bytes;
    // Empty in the cases that check only the way there and back.
    std::string utf8;
  } cases[] = {
      {"de_DE.ISO-8859-1",
       "\xDC"
       "bung \xC8re \xA4",
       "Übung Ère ¤"},
      {"de_DE.ISO-8859-15@euro", "\xA4 \xA6\xA8 \xB4\xB8 \xBC\xBD\xBE \xE4", "€ Šš Žž ŒœŸ ä"},
      {"de_DE.ISO-8859-1", everyLatinByte, ""},
      {"de_DE.ISO-8859-15@euro", everyLatinByte, ""},
      {"C.UTF-8", "Übung \xDC", "Übung \xDC"},  // as given, a byte that is no UTF-8 too
  };
  const char* before = std::getenv("LC_ALL");
  // Copied, since setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  for (const auto& c : cases) {
    ::setenv("LC_ALL", c.locale, 1);
    const std::string utf8 = FromLocaleText(c.bytes);
    if (!c.utf8.empty()) {
      EXPECT_EQ(utf8, c.utf8) << c.locale;
    }
    EXPECT_EQ(LocaleText(utf8), c.bytes) << c.locale << " " << utf8;
  }
  // EXPECT does not leave the function, so this runs after a mismatch too, and later tests find
  // LC_ALL as it was, or unset if it was unset.
  if (saved)
    ::setenv("LC_ALL", saved->c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
