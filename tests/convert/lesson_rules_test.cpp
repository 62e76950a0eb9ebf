// What a lesson cannot hold is refused, pair by pair, with the reason.
#include <gtest/gtest.h>

#include "app/lesson.h"
#include "convert/lesson_rules.h"
#include "convert/tsv_format.h"
#include "platform/cp437.h"

namespace {

// Takes tsv text through ReadTsv and the lesson rules with transliteration off, so that a test can
// state a rule as input lines and check the entries, refusals and shortened fields that come back.
// Pairs that break a rule are refused with all their reasons, lesson information is cut to fit,
// and missing values come from a new lesson. The fixed date plays the part of today.
vo2::Conversion Import(const std::string& tsv) {
  const vo2::ReadResult read = vo2::ReadTsv(tsv);
  EXPECT_FALSE(read.error);
  return vo2::ToVocabularyContent(read.lesson, "24.12.26");
}

struct RefusalCase {
  const char* line;    // one tsv line, UTF-8
  const char* reason;  // the whole reason given
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, WithItsLineAndReasonAndNothingTaken) {
  const vo2::Conversion c = Import(std::string("#languages:A\tB\nok\tgut\n") + GetParam().line + "\n");
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].where, "line 3");
  EXPECT_EQ(c.refusals[0].reason, GetParam().reason);
  EXPECT_EQ(c.content.Entries.size(), 1u);
}

// Lengths count characters: the 34 umlauts are 68 bytes in UTF-8 and are reported as 34. Blanks
// are trimmed first, so a meaning of three blanks is empty. A backslash is refused because it
// separates the two meanings inside an entry. The --translit hint appears where a nearest form
// exists, as for the euro sign, and a control character is named by its number alone. The last
// case breaks three rules and must list all three.
INSTANTIATE_TEST_SUITE_P(
    EachRule, Refused,
    ::testing::Values(
        RefusalCase{"abcdefghijklmnopqrstuvwxyz1234567\tHaus",
                    "meaning 1 is too long (33 characters, at most 32)"},
        RefusalCase{"house\tääääääääääääääääääääääääääääääääää",
                    "meaning 2 is too long (34 characters, at most 32)"},
        RefusalCase{"Japan\t日本", "meaning 2: '日' (U+65E5) has no code page 437 form"},
        RefusalCase{"euro\t5 €", "meaning 2: '€' (U+20AC) has no code page 437 form (--translit writes EUR)"},
        RefusalCase{"beta β\tBeta", "meaning 1: 'β' (U+03B2) has no code page 437 form"},
        RefusalCase{"bell\a\tKlingel", "meaning 1: U+0007 has no code page 437 form"},
        RefusalCase{"a\\b\tHaus", "meaning 1 holds a backslash"}, RefusalCase{"\tHaus", "meaning 1 is empty"},
        RefusalCase{"house", "meaning 2 is empty"}, RefusalCase{"house\t   ", "meaning 2 is empty"},
        RefusalCase{"house\tHaus\t6", "box 1 is \"6\", not 1 to 5"},
        RefusalCase{"house\tHaus\t2\t0", "box 2 is \"0\", not 1 to 5"},
        RefusalCase{"house\tHaus\tx\t2", "box 1 is \"x\", not 1 to 5"},
        RefusalCase{"house\tHaus\t1\t2\textra", "5 columns, at most 4"},
        RefusalCase{"\t\t9", "meaning 1 is empty; meaning 2 is empty; box 1 is \"9\", not 1 to 5"}));

TEST(LessonRules, AMeaningOf32CharactersWithUmlautsAndTrimmedBlanksFits) {
  std::string umlauts;
  // Each "ü" is two bytes in UTF-8 but one in code page 437, so 32 of them just fit. A limit on
  // the bytes read would refuse the 64.
  for (int i = 0; i < 32; ++i) umlauts += "ü";
  const vo2::Conversion c = Import("  house \t" + umlauts + "\t5\t1\n");
  ASSERT_TRUE(c.refusals.empty()) << c.refusals[0].reason;
  ASSERT_EQ(c.content.Entries.size(), 1u);
  // 0x81 is "ü" in code page 437.
  EXPECT_EQ(c.content.Entries[0].Meanings, "house\\" + std::string(32, '\x81'));
  EXPECT_EQ(c.content.Entries[0].Box1, 5);
  EXPECT_EQ(c.content.Entries[0].Box2, 1);
}

TEST(LessonRules, PairsWithoutBoxesStartInBoxTwo) {
  const vo2::Conversion c = Import("house\tHaus\n");
  ASSERT_EQ(c.content.Entries.size(), 1u);
  EXPECT_EQ(c.content.Entries[0].Box1, 2);
  EXPECT_EQ(c.content.Entries[0].Box2, 2);
  // A file without names, options or information gives a new lesson's.
  EXPECT_EQ(c.content.LanguageName1, "Englische Bedeutung");
  EXPECT_EQ(c.content.Info.erstellt_am, "24.12.26");
  // The options are indexed by language number, so this is language 2.
  EXPECT_TRUE(c.content.FullyBack[2]);
}

TEST(LessonRules, ThePairsAfterThe5000thThatFitAreRefused) {
  std::string tsv;
  for (int i = 1; i <= 5002; ++i) tsv += "w" + std::to_string(i) + "\tW\n";
  tsv.insert(tsv.find("w100\t"), "\tbad\n");  // a bad pair does not count
  const vo2::Conversion c = Import(tsv);
  ASSERT_EQ(c.content.Entries.size(), 5000u);
  ASSERT_EQ(c.refusals.size(), 3u);
  EXPECT_EQ(c.refusals[0].reason, "meaning 1 is empty");
  EXPECT_EQ(c.refusals[1].where, "line 5002");
  EXPECT_EQ(c.refusals[1].reason, "more than 5000 pairs");
  EXPECT_EQ(c.refusals[2].where, "line 5003");
}

TEST(LessonRules, LanguageNamesMustFitAndInformationIsShortenedToItsField) {
  // A language name that is too long is refused, while the information fields are fitted and
  // listed in c.shortened, which does not count as a refusal.
  const vo2::Conversion c = Import(
      "#languages:Eine sehr lange Sprachbezeichnung\tDeutsch\n#author:Jürgen Maximilian Müller-Lüdenscheid\n"
      "#created:24.12.2026\n#purpose:Reisewortschatz für den Urlaub 2026\nhouse\tHaus\n");
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].where, "language 1");
  EXPECT_EQ(c.refusals[0].reason, "language 1 is too long (33 characters, at most 30)");
  // A name that does not fit keeps a new lesson's value.
  EXPECT_EQ(c.content.LanguageName1, "Englische Bedeutung");
  EXPECT_EQ(c.content.LanguageName2, "Deutsch");
  ASSERT_EQ(c.shortened.size(), 3u);
  EXPECT_EQ(c.shortened[0].reason, "author is shortened to 25 characters (it has 36)");
  // The cut counts characters, umlauts as one each: "Jürgen", a blank, "Maximilian", a blank and
  // "Müller-" make 25.
  EXPECT_EQ(c.content.Info.autor, platform::Utf8ToCp437("Jürgen Maximilian Müller-"));
  // A date is replaced rather than cut: the first eight characters of 24.12.2026 would read
  // 24.12.20, a different year.
  EXPECT_EQ(c.shortened[1].reason,
            "creation date is too long (10 characters, at most 8); the lesson's is today's");
  EXPECT_EQ(c.content.Info.erstellt_am, "24.12.26");
  EXPECT_EQ(c.shortened[2].where, "purpose");
  EXPECT_EQ(c.content.Info.kurztext.size(), static_cast<std::size_t>(kKurztextWidth));
}

TEST(LessonRules, TranslitWritesTypographicCharactersAsTheirNearestAndListsEachOnce) {
  const std::string tsv =
      "#author:O’Brien – „Reise“\nit’s\tes ist…\ndon’t\tnicht — nie\nX\u2603\tSchneemann\n";
  const vo2::Conversion off = Import(tsv);
  // One refusal for the author and one for each of the three pairs. The information is checked
  // before the pairs, so the author is first.
  ASSERT_EQ(off.refusals.size(), 4u);
  EXPECT_EQ(off.refusals[0].reason, "author: '’' (U+2019) has no code page 437 form (--translit writes ')");
  EXPECT_EQ(off.refusals[2].reason,
            "meaning 1: '’' (U+2019) has no code page 437 form (--translit writes '); "
            "meaning 2: '—' (U+2014) has no code page 437 form (--translit writes -)");
  EXPECT_EQ(off.refusals[3].reason,
            "meaning 1: '☃' (U+2603) has no code page 437 form");  // no nearest: no hint

  // Import leaves transliteration off, so the conversion is called here with its third argument
  // set.
  const vo2::ReadResult read = vo2::ReadTsv(tsv);
  const vo2::Conversion on = vo2::ToVocabularyContent(read.lesson, "24.12.26", true);
  ASSERT_EQ(on.refusals.size(), 1u);  // the snowman still has no form
  EXPECT_EQ(on.content.Info.autor, "O'Brien - \"Reise\"");
  ASSERT_EQ(on.content.Entries.size(), 2u);
  EXPECT_EQ(on.content.Entries[0].Meanings, "it's\\es ist...");
  EXPECT_EQ(on.content.Entries[1].Meanings, "don't\\nicht - nie");
  // In the order of first use: the author line brings the first four, the pairs the ellipsis and
  // the long dash. The apostrophe occurs three times and is listed once.
  EXPECT_EQ(on.transliterated, U"’–„“…—");
}

}  // namespace
