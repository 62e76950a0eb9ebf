/*
 * Pins the results of the string, number and file-name helpers, mostly at the edges: zero widths,
 * values too wide for their field, text that is no number. Positions in strings count from 1 and 0
 * means not found, but the character ShortenedName is asked to keep counts from 0. Text beyond
 * ASCII is compared as code page bytes, which is why such literals are converted from UTF-8 first.
 */
#include "framework/core/text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

TEST(TextHelpers, StringOperations) {
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(256), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Replicate(3, '\xcd'), "═══"_cp);
  EXPECT_EQ(RightPart("abcde", 2), "de");
  EXPECT_EQ(RightPart("abcde", 9), "abcde");
  EXPECT_EQ(RightPart("abcde", 0), "");
  EXPECT_EQ(LeftPart("abcde", 9), "abcde");
  EXPECT_EQ(MidPart("abcde", 4, 10), "de");
  EXPECT_EQ(MidPart("abcde", 6, 1), "");
  // The search begins at position 3, but the result still counts from the start of the string.
  EXPECT_EQ(PosFrom(3, "abcabc", "a"), 4);
  EXPECT_EQ(PosFrom(0, "abc", "x"), 0);
  EXPECT_EQ(PosFrom(0, "abc", "a"), 1);
  std::string s = "abc";
  // The length is kept: x and y replace b and c, and z is dropped.
  OverwriteAt(s, 2, "xyz");
  EXPECT_EQ(s, "axy");
  EXPECT_EQ(Trimmed("  a b  "), "a b");
  EXPECT_EQ(UpperText("Müller-größe"_cp), "MÜLLER-GRÖßE"_cp);
  // Code page 437 has capitals for only some accented letters, so é becomes É while è falls back
  // to a plain E.
  EXPECT_EQ(UpperText("âàáêëèïîìíôòóûùúÿçñåæé"_cp), "AAAEEEIIIIOOOUUUYÇÑÅÆÉ"_cp);
}

TEST(TextHelpers, Numbers) {
  EXPECT_EQ(IntToText(-42), "-42");
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(12), "12");
  EXPECT_EQ(ZeroPadded(7, 2), "07");
  // A number too wide for the field gives blanks, not a cut number that could be misread.
  EXPECT_EQ(ZeroPadded(123, 2), "  ");
  EXPECT_EQ(ZeroPadded(5, 15), "00000000005");  // at most ten zeros
  EXPECT_EQ(TextToInt("12 kg"), 12);
  EXPECT_EQ(TextToInt("  7"), 7);
  EXPECT_EQ(TextToInt("x1"), 0);
  EXPECT_EQ(TextToInt("-3a"), -3);
  EXPECT_EQ(TextToLong("123456789"), 123456789);
  EXPECT_DOUBLE_EQ(TextToReal("3,5"), 3.5);
  EXPECT_DOUBLE_EQ(TextToReal("2.5x"), 2.5);
  EXPECT_DOUBLE_EQ(TextToReal("abc"), 0.0);
  EXPECT_EQ(LongPower(10, 3), 1000);
  EXPECT_EQ(LongPower(7, 1), 7);
  EXPECT_EQ(LongPower(7, 0), 7);
  EXPECT_EQ(RightAligned(0, 3), "  0");
  // RightAligned lets a wide number outgrow its field; NumberField below blanks it instead, and
  // blanks zero too.
  EXPECT_EQ(RightAligned(12345, 3), "12345");
  EXPECT_EQ(NumberField(1234, 8, 0), "    1234");
  EXPECT_EQ(NumberField(0, 8, 0), "        ");
  EXPECT_EQ(NumberField(123456789, 8, 0), "        ");
  std::string f = "0042";
  FitNumber(f, 3, 0);
  // FitNumber rewrites its argument: leading zeros go and blanks fill the width, so 0042 becomes "
  // 42". 1000 needs four columns and leaves three blanks.
  EXPECT_EQ(f, " 42");
  f = "1000";
  FitNumber(f, 3, 0);
  EXPECT_EQ(f, "   ");
  f = "2147483647";
  FitNumber(f, 12, 0);  // no overflow for wide fields
  EXPECT_EQ(f, "  2147483647");
  EXPECT_NEAR(RoundCents(2.3449), 2.34, 1e-9);
  EXPECT_NEAR(RoundCents(2.3451), 2.35, 1e-9);
  EXPECT_NEAR(RoundCents(-2.3451), -2.35, 1e-9);
  EXPECT_TRUE(IsYes("ja"));
  EXPECT_TRUE(IsYes("X"));
  EXPECT_FALSE(IsYes(""));
  EXPECT_FALSE(IsYes("n"));
  EXPECT_EQ(CheckMark(true), "X");
  EXPECT_EQ(CheckMark(false), " ");
}

TEST(TextHelpers, CheckFileName) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {" vok 1.vo2", "vok1.vo2"}, {"LEKTION12.VO2", ""}, {"A.B.C", ""}, {"ÄPFEL.VO2", ""},
      {".VO2", ""},               {"NAME.TEXT", ""},     {"", ""},      {"LEKTION1", "LEKTION1"},
      {"LEKTION12", ""},          {"a-b_c.x", "a-b_c.x"}, {"~A", ""},   {"C:A.VO2", ""},
  };
  for (const Case& c : cases) {
    std::string s = platform::Utf8ToCp437(c.in);
    // The name is changed in place: blanks are removed, and a name that is refused becomes empty.
    // LEKTION12 fails with nine characters before the extension, where eight are the limit.
    CheckFileName(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

// Shortened names keep their start, the extension and, where asked, the
// character that tells them from another name.
TEST(TextHelpers, ShortenedName) {
  constexpr std::size_t kNone = std::string_view::npos;
  struct Case {
    const char* name;
    int width;
    // Index from 0 of the character that must stay visible, or kNone.
    std::size_t keep;
    const char* shown;
  } cases[] = {
      {"LEKTION.VO2", 11, kNone, "LEKTION.VO2"},  // fits as it is
      {"Vokabeln-Teil-1.vo2", 12, kNone, "Voka~l-1.vo2"},
      {"Vokabeln-Teil-1.vo2", 18, kNone, "Vokabel~Teil-1.vo2"},
      {"abcdefghijklmnopqrstuvwxyz", 10, kNone, "abcde~wxyz"},  // no extension
      {"ABCDEFGHIJ.VO2", 6, kNone, "ABC~O2"},                   // too narrow for the extension
      {"ABCDEFGHIJ.VO2", 1, kNone, "~"},
      {"ABCDEFGHIJ.VO2", 1, 3, "~"},
      {"ABCDEFGHIJ.VO2", 3, 4, "A~2"},  // no room for a piece
      {"ABCDEFGHIJ.VO2", 0, kNone, ""},
      // Keeping a character that the usual form shows changes nothing.
      {"Vokabeln-Teil-1.vo2", 12, 2, "Voka~l-1.vo2"},
      {"Vokabeln-Teil-1.vo2", 12, 14, "Voka~l-1.vo2"},
      // A hidden one: the end reaches back to it, or a piece from it is shown.
      {"Vokabeln-Teil-1.vo2", 12, 9, "V~Teil-1.vo2"},
      {"Vokabeln-Teil-1.vo2", 12, 11, "Vok~il-1.vo2"},
      {"Lektion-01-Englisch.vo2", 12, 9, "Lek~1-E~.vo2"},
      {"Vokabeln-Kapitel-1.vo2", 12, 9, "Vok~Kap~.vo2"},
      {"Vokabeln-Kapitel-1.vo2", 20, 9, "Vokabe~Kapitel-1.vo2"},
  };
  // Width 12 leaves eight columns before .vo2, normally four, a tilde and three: Voka~l-1. Keeping
  // index 9, the T of Teil-1, stretches the end to six characters and leaves one at the start:
  // V~Teil-1. Kapitel-1 has nine and cannot fit, so a piece from its K is shown between two
  // tildes: Vok~Kap~.
  for (const Case& c : cases)
    EXPECT_EQ(ShortenedName(c.name, c.width, c.keep), c.shown) << c.name << " in " << c.width;
}
