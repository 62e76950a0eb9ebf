// Reading each format as other programs write it, and files that cannot be read.
#include <gtest/gtest.h>

#include "convert/anki_format.h"
#include "convert/csv_format.h"
#include "convert/format_choice.h"
#include "convert/kvtml_format.h"
#include "convert/lesson_rules.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

namespace {

using vo2::Format;

// Loads a sample file from the fixtures directory below VT_TEST_SOURCE_DIR. Such text, or text
// written inline, goes to vo2::ReadExchange, which gives back either a lesson or an error with
// line and column. Where boxes and refusals matter, Convert carries the lesson on to
// ToVocabularyContent and ExpectEntries compares the pairs. Further tests call the helpers behind
// a format directly: grades to boxes, HTML to plain text, and the choice of separator and format.
std::string Fixture(const std::string& name) {
  return testing_support::ReadFile(std::string(VT_TEST_SOURCE_DIR) + "/fixtures/" + name);
}

// meaning 1, meaning 2, box 1, box 2 of each pair, as a lesson holds them.
struct Expected {
  std::string meaning1, meaning2;
  int box1, box2;
};

// An entry keeps both meanings in one code page 437 string with a backslash between them, so the
// expected UTF-8 texts are joined first and then converted. The size check must be fatal because
// the loop indexes Entries. It leaves this helper alone, though, and the calling test runs on.
void ExpectEntries(const VocabularyFileContent& c, const std::vector<Expected>& expected) {
  ASSERT_EQ(c.Entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(c.Entries[i].Meanings, platform::Utf8ToCp437(expected[i].meaning1 + "\\" + expected[i].meaning2))
        << "pair " << i + 1;
    EXPECT_EQ(c.Entries[i].Box1, expected[i].box1) << "pair " << i + 1;
    EXPECT_EQ(c.Entries[i].Box2, expected[i].box2) << "pair " << i + 1;
  }
}

// The message after << is evaluated only when the check fails, so read.error is not dereferenced
// while it is empty. The fixed date is what a lesson gets as its creation date when the file
// brings none.
vo2::Conversion Convert(const vo2::ReadResult& read) {
  EXPECT_FALSE(read.error) << read.error->message;
  return vo2::ToVocabularyContent(read.lesson, "24.12.26");
}

TEST(Kvtml, AParleyFileWithThreeLanguagesLessonsAndGrades) {
  const vo2::Conversion c = Convert(vo2::ReadExchange(Format::kKvtml, Fixture("parley_lesson.kvtml")));
  // With no columns given, the pairs are made of English and Deutsch. Box 1 is the first number,
  // box 2 the second.
  ExpectEntries(c.content, {{"house", "Haus", 4, 3},
                            {"ticket", "Fahrkarte & Ticket", 1, 5},
                            {"station", "Bahnhof", 2, 2},
                            {"luggage", "Gepäck", 3, 5}});
  // Ids count from 0 here, so entry id 4 is the fifth entry, "train". It has a French translation
  // but no German one, which is why it is refused here and taken in the next test.
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].where, "entry id 4");
  EXPECT_EQ(c.refusals[0].reason, "no translation for identifier 1 (Deutsch); meaning 2 is empty");
  EXPECT_EQ(c.content.LanguageName1, "English");
  EXPECT_EQ(c.content.LanguageName2, "Deutsch");
  EXPECT_EQ(c.content.Info.autor, platform::Utf8ToCp437("Anna Weiß"));
  EXPECT_EQ(c.content.Info.kurztext, "Reise");
  EXPECT_EQ(c.content.Info.erstellt_am, "14.03.09");
  EXPECT_EQ(c.content.Info.text[1], platform::Utf8ToCp437("Wörter für die Reise"));
  EXPECT_EQ(c.content.Info.text[2], "Kapitel 1 und 2");
}

// Grades belong to a pair of identifiers, not to an entry: "house" has boxes 4 and 3 with Deutsch
// but 2 and 2 with Français. Reading other columns must therefore pick other grades too, or
// progress from one language would show up in another.
TEST(Kvtml, ColumnsPickOtherIdentifiersAndTheirGrades) {
  const std::string file = Fixture("parley_lesson.kvtml");
  const vo2::Conversion fr = Convert(
      vo2::ReadExchange(Format::kKvtml, file, {.columns = std::pair{"0", "2"}}));
  EXPECT_EQ(fr.content.LanguageName2, platform::Utf8ToCp437("Français"));
  ExpectEntries(fr.content, {{"house", "maison", 2, 2},
                             {"ticket", "billet", 4, 2},
                             {"station", "gare", 2, 2},
                             {"luggage", "bagages", 2, 5},
                             {"train", "train", 2, 2}});
  const vo2::Conversion de = Convert(
      vo2::ReadExchange(Format::kKvtml, file, {.columns = std::pair{"1", "2"}}));
  // Box 2 is the direction from meaning 2 to meaning 1. With columns 1 and 2 its grade is the one
  // kept at the Deutsch translation and counted from identifier 2. Grade 7 gives box 5.
  EXPECT_EQ(de.content.Entries[0].Box2, 5);  // Haus asked from Français: grade 7

  // An unknown identifier is an error of the whole reading, not a refusal pair by pair, since no
  // pair could be built from it.
  const vo2::ReadResult unknown = vo2::ReadExchange(Format::kKvtml, file, {.columns = std::pair{"0", "7"}});
  ASSERT_TRUE(unknown.error);
  EXPECT_EQ(unknown.error->message, "no identifier with id 7");
}

TEST(Kvtml, GradesAndBoxesMapBothWays) {
  // Going from box to grade and back must change nothing, or a lesson written as KVTML would come
  // back with other boxes. The other way cannot hold: eight grades fall onto five boxes, so grades
  // 2 and 3 both end in box 3.
  for (int box = 1; box <= 5; ++box) EXPECT_EQ(vo2::BoxOfGrade(vo2::GradeOfBox(box)), box);
  // Indexed by grade. The order is not rising at the start: grade 0 is box 2, where new pairs
  // begin, and grade 1 is box 1.
  const int boxOfGrade[] = {2, 1, 3, 3, 4, 4, 5, 5};
  for (int grade = 0; grade <= 7; ++grade) EXPECT_EQ(vo2::BoxOfGrade(grade), boxOfGrade[grade]) << grade;
}

// The grade stands in the translation of identifier 1 with fromid 0, so it belongs to direction 1,
// from meaning 1 to meaning 2. An 8 is not cut down to 7; the pair is refused and the text found
// is quoted.
TEST(Kvtml, AGradeOutsideZeroToSevenIsReported) {
  const std::string file =
      "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>A</name></identifier>"
      "<identifier id=\"1\"><name>B</name></identifier></identifiers><entries><entry id=\"9\">"
      "<translation id=\"0\"><text>\n  a\n</text></translation><translation id=\"1\"><text>b</text>"
      "<grade fromid=\"0\"><currentgrade>8</currentgrade></grade></translation></entry></entries></kvtml>";
  const vo2::Conversion c = Convert(vo2::ReadExchange(Format::kKvtml, file));
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].where, "entry id 9");
  EXPECT_EQ(c.refusals[0].reason, "grade of direction 1 is \"8\", not 0 to 7");
  EXPECT_EQ(vo2::ReadExchange(Format::kKvtml, file).lesson.pairs[0].meaning1, "a");  // the layout's line breaks go
}

TEST(Anki, NotesInPlainTextWithHtmlAndTagsBecomeBoxes) {
  const vo2::Conversion c = Convert(vo2::ReadExchange(Format::kAnki, Fixture("anki_notes.txt")));
  // Reports every refusal with its place and reason, which tells more than a wrong pair count
  // would.
  for (const vo2::Refusal& r : c.refusals) ADD_FAILURE() << r.where << ": " << r.reason;
  ExpectEntries(c.content, {{"house", "Haus", 3, 5},
                            {"ticket", "Fahrkarte & Ticket", 2, 1},
                            {"say \"hi\"", "sag \"Hallo\"; grüß", 4, 2},
                            {"café <1>", "Café", 2, 2}});
}

// Markup goes before entities are decoded: "&lt;&amp;&gt;" must end as "<&>", which would be lost
// as a tag if decoding came first. A line break or block between two texts leaves one blank, even
// where a closing and an opening div meet, and none at the ends. Unknown entities stay as typed,
// while an unclosed tag takes the rest of the text with it.
TEST(Anki, HtmlFieldsLoseTheirMarkup) {
  struct Case {
    const char* html;
    const char* text;
  } cases[] = {
      {"a<br>b", "a b"},
      {"a<BR/>b", "a b"},
      {"<div>x</div>", "x"},
      {"&lt;&amp;&gt;", "<&>"},
      {"&#246;&#xDF;", "öß"},
      {"&unknown; &", "&unknown; &"},
      {"<b class=\"x\">f</b>", "f"},
      {"x<broken", "x"},
      // Every named entity, not the basic ones alone; blocks for new lines.
      {"caf&eacute; &ndash; &Auml;&szlig;", "café – Äß"},
      {"a&nbsp;b", "a b"},
      {"eins<div>zwei</div><div>drei</div>", "eins zwei drei"},
  };
  for (const Case& c : cases) EXPECT_EQ(vo2::PlainTextOfHtml(c.html), c.text) << c.html;
}

TEST(Anki, TheLanguagesComeFromTheColumnNames) {
  // The tags stand in column 1, so the meanings and the language names come from the two other
  // columns. The tag box2::4 sets box 2 alone; box 1 falls back to 2.
  const vo2::ReadResult r =
      vo2::ReadExchange(Format::kAnki, "#separator:semicolon\n#columns:Tags;Englisch;Deutsch\n#tags column:1\n"
                                       "box2::4;dog;Hund\n");
  const vo2::Conversion c = Convert(r);
  EXPECT_EQ(c.content.LanguageName1, "Englisch");
  EXPECT_EQ(c.content.LanguageName2, "Deutsch");
  ExpectEntries(c.content, {{"dog", "Hund", 2, 4}});
}

TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
  const vo2::ReadResult r = vo2::ReadExchange(
      Format::kCsv, "Englisch,Deutsch,box1,box2\r\n\"a, b\",\"\"\"c\"\"\",3,4\r\n\"x\ny\",z\n\nlast,letzte");
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.lesson.language1, "Englisch");
  ASSERT_EQ(r.lesson.pairs.size(), 3u);
  EXPECT_EQ(r.lesson.pairs[0].meaning1, "a, b");
  EXPECT_EQ(r.lesson.pairs[0].meaning2, "\"c\"");
  // Boxes are still text at this stage; their range is checked in the conversion, which can then
  // quote a wrong value as it was written.
  EXPECT_EQ(r.lesson.pairs[0].box2, "4");
  EXPECT_EQ(r.lesson.pairs[1].meaning1, "x\ny");
  EXPECT_EQ(r.lesson.pairs[2].where, "line 6");
  // A line break has no place in a meaning.
  const vo2::Conversion c = vo2::ToVocabularyContent(r.lesson, "");
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].where, "line 3");
  EXPECT_EQ(c.refusals[0].reason, "meaning 1: U+000A has no code page 437 form");
}

// As spreadsheets write CSV where the comma is the decimal sign.
TEST(Csv, TheSeparatorIsTheOneThatSplitsEveryRecordAlike) {
  // Semicolons give 4, 4 and 2 fields, all fit for a pair with or without boxes. Commas would
  // leave the header as one field. Quoted separators do not count.
  const vo2::ReadResult r =
      vo2::ReadExchange(Format::kCsv, "Englisch;Deutsch;box1;box2\r\n\"a; b, c\";Haus;3;4\r\nx,y;z\r\n");
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.lesson.language2, "Deutsch");
  ASSERT_EQ(r.lesson.pairs.size(), 2u);
  EXPECT_EQ(r.lesson.pairs[0].meaning1, "a; b, c");
  EXPECT_EQ(r.lesson.pairs[0].box2, "4");
  EXPECT_EQ(r.lesson.pairs[1].meaning1, "x,y");
  // A separator wins if it alone splits every record into a pair, with boxes or without. If both
  // or neither do, the first record decides, and "a,b;c" with one of each goes to the comma. In
  // "a;b,c", "d;e", "f;g;3;4" semicolons give 2, 2 and 4 fields but commas 2, 1 and 1, so the
  // semicolon is right.
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      // One record: the first record decides.
      {"a;b\n", ';'},
      {"a,b;c\n", ','},
      {"\"a,b\";c\n", ';'},
      {"", ','},
      // A comma inside a field of the first record, semicolons in all.
      {"to feed, to nourish;füttern\nhouse;Haus\n", ';'},
      {"a,b;1\nc,d;2\ne,f;3\n", ','},  // both split all alike: the first record decides
      {"a;b,c\nd;e\nf;g;3;4\n", ';'},  // the boxes are optional
      {"a,b\nc,d\ne;f,g\n", ','},
      {"\"a\nb,c\";d\ne,f\n", ';'},  // neither splits every record into pairs
  };
  for (const auto& c : cases) EXPECT_EQ(vo2::CsvSeparator(c.text), c.separator) << c.text;
}

TEST(Csv, WithoutTheBoxHeaderEveryRowIsAPair) {
  // Language names are taken from a first row that also names box1 and box2. Without these the row
  // could just as well be words, so it is kept as a pair.
  const vo2::ReadResult r = vo2::ReadExchange(Format::kCsv, "English,German\ndog,Hund\n");
  ASSERT_EQ(r.lesson.pairs.size(), 2u);
  EXPECT_TRUE(r.lesson.language1.empty());
}

struct Malformed {
  Format format;
  const char* text;
  int line, column;
  const char* message;
};

class MalformedFile : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedFile, GivesLineAndColumn) {
  const vo2::ReadResult r = vo2::ReadExchange(GetParam().format, GetParam().text);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->line, GetParam().line);
  EXPECT_EQ(r.error->column, GetParam().column);
  EXPECT_EQ(r.error->message, GetParam().message);
}

// Lines and columns count from 1, and columns count characters, not bytes: in the third case "ä"
// is two bytes, yet the quote after the tab is at column 3. An unclosed quote is reported where it
// opens, not at the end of the text. In the mismatched tag, column 14 is the name after "</". The
// last case is a surrogate, which has the shape of UTF-8 but is not allowed in it.
INSTANTIATE_TEST_SUITE_P(
    EachFormat, MalformedFile,
    ::testing::Values(
        Malformed{Format::kCsv, "a,b\nc,\"open\nd,e\n", 2, 3, "the quote opened here is never closed"},
        Malformed{Format::kCsv, "a,\"b\"x,c\n", 1, 6, "text after the closing quote of a field"},
        Malformed{Format::kAnki, "#separator:tab\nä\t\"x\n", 2, 3, "the quote opened here is never closed"},
        Malformed{Format::kKvtml, "<kvtml version=\"2.0\">\n  <entries>\n    <entry></entries>\n", 3, 14,
                  "Start-end tags mismatch"},
        Malformed{Format::kKvtml, "<vocabulary/>", 1, 1, "not a KVTML file: no <kvtml> element"},
        Malformed{Format::kKvtml, "<kvtml version=\"1.0\"><e><o>a</o></e></kvtml>", 1, 1,
                  "KVTML version \"1.0\": only 2.0 is read"},
        Malformed{Format::kTsv, "ok\tgut\nÄ\xC3(\tx\n", 2, 2, "not UTF-8 text"},
        Malformed{Format::kTsv, "\xED\xA0\x80\tsurrogate\n", 1, 1, "not UTF-8 text"}));

TEST(Formats, AByteOrderMarkIsSkipped) {
  const vo2::ReadResult r = vo2::ReadExchange(Format::kTsv, "\xEF\xBB\xBF#languages:A\tB\nx\ty\n");
  EXPECT_EQ(r.lesson.language1, "A");
  ASSERT_EQ(r.lesson.pairs.size(), 1u);
  EXPECT_EQ(r.lesson.pairs[0].where, "line 2");
}

TEST(Formats, TheFormatIsFoundFromTheNameOrTheContent) {
  EXPECT_EQ(vo2::FormatOfExtension("a/WORDS.CSV", false), Format::kCsv);
  EXPECT_EQ(vo2::FormatOfExtension("x.kvtml", false), Format::kKvtml);
  EXPECT_EQ(vo2::FormatOfExtension("x.tab", true), Format::kTsv);
  // For .txt the second argument decides: Anki with true, no format with false. Upper and lower
  // case in the extension make no difference.
  EXPECT_EQ(vo2::FormatOfExtension("deck.txt", true), Format::kAnki);
  EXPECT_EQ(vo2::FormatOfExtension("deck.txt", false), std::nullopt);
  // Header lines come first, since Anki and tsv files can both hold tabs. Without one, a tab
  // outweighs a comma, as in "dog, big\tHund", because a comma is common inside a meaning.
  const struct {
    const char* text;
    Format format;
  } cases[] = {
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?><kvtml/>", Format::kKvtml},
      {"#separator:tab\na\tb\n", Format::kAnki},
      {"#html:true\na\tb\n", Format::kAnki},
      {"#languages:A\tB\na\tb\n", Format::kTsv},
      {"dog,Hund\n", Format::kCsv},
      {"dog;Hund\n", Format::kCsv},
      {"dog, big\tHund\n", Format::kTsv},
      {"dog\tHund\n", Format::kTsv},
  };
  for (const auto& c : cases) EXPECT_EQ(vo2::FormatOfContent(c.text), c.format) << c.text;
}

}  // namespace
