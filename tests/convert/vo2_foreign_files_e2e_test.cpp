// The real vo2 program on files as other programs write them: KDE's library,
// Anki, spreadsheets and hand-made word lists.
#include <gtest/gtest.h>

#include <string>

#include "tests/convert/vo2_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using vo2_test::Fixture;
using vo2_test::Outcome;
using vo2_test::Vo2;

// The pair lines of a lesson's tsv export.
std::string PairsOf(const std::string& lesson) {
  // The result holds its own copies of the output, so a caller may keep an earlier Outcome while
  // this runs vo2 again. The exit status isn't looked at: an export that fails and prints nothing
  // gives an empty string, which then fails the caller's comparison.
  const std::string tsv = Vo2("export " + lesson).out;
  std::string pairs;
  for (std::size_t at = 0; at < tsv.size();) {
    // The end is one past the line feed, so every piece keeps its own newline and the expected
    // strings must end in "\n" as well.
    const std::size_t end = tsv.find('\n', at) + 1;
    // Lines such as "#languages:Englisch\tDeutsch" are dropped here; a test about them has to look
    // at the export itself.
    if (tsv[at] != '#') pairs += tsv.substr(at, end - at);
    at = end;
  }
  return pairs;
}

// GoogleTest builds a new fixture object for each test, so lesson names such as N.VO2 can be used
// again in another test.
class ForeignFiles : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
};

TEST_F(ForeignFiles, AKdeFileWithLongInformationMarkupInTextsAndAWrongAnswer) {
  const std::string file = Fixture("kde_saved.kvtml");
  const Outcome r = Vo2("import " + file + " -o K.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "K.VO2: 2 pairs\n");  // nothing refused
  // Comparing the whole of stderr also proves that there is no third warning. Both texts are
  // shortened, not refused, so the status stays 0.
  EXPECT_EQ(r.err, "vo2: " + file + ": warning: author is shortened to 25 characters (it has 32)\n" +
                       "vo2: " + file + ": warning: purpose is shortened to 25 characters (it has 31)\n");
  // Größer: grade 0 after a wrong answer (pregrade 3) is box 1; a CDATA part,
  // a comment, a line break and a tab inside texts.
  EXPECT_EQ(PairsOf("K.VO2"), "bigger\tGrößer a < b\t1\t4\nabcd\terste Zeile zweite Spalte\t5\t2\n");
  // The labels are expected in German although Vo2 runs in C.UTF-8 here. The author shown is
  // exactly the 25 characters kept: 11 for the first word, a space, 10 for the second, a hyphen
  // and "Sc".
  const std::string info = Vo2("info K.VO2").out;
  EXPECT_NE(info.find("Autor:        Maximiliane Mustermann-Sc\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Erstellt am:  30.06.21\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Verwendung:   Grundwortschatz Englisch\n"), std::string::npos) << info;
}

// A lesson with a pair in every combination of boxes, exported, opened and
// saved by KDE's library, and imported again.
TEST_F(ForeignFiles, EveryBoxSurvivesKdesLibrary) {
  // The macro is set by the build. The skip leaves the test body at once, so the command below is
  // never put together without a program.
  const std::string resave = VT_KDE_RESAVE;
  if (resave.empty()) GTEST_SKIP() << "built without KDE's libkeduvocdocument";
  std::string tsv;
  for (int box1 = 1; box1 <= 5; ++box1)
    for (int box2 = 1; box2 <= 5; ++box2) {
      // The number makes each pair distinct and names its boxes: box1 = 2 and box2 = 3 give
      // "word23\tWort23\t2\t3\n". A swapped or changed box therefore shows in the very line that
      // differs.
      const std::string n = std::to_string(box1) + std::to_string(box2);
      tsv += "word" + n + "\tWort" + n + "\t" + std::to_string(box1) + "\t" + std::to_string(box2) + "\n";
    }
  WriteFile("boxes.tsv", tsv);
  // Each step reads the file the one before wrote, hence ASSERT: going on after a failure would
  // only report missing files.
  ASSERT_EQ(Vo2("import boxes.tsv -o B.VO2").status, 0);
  ASSERT_EQ(Vo2("export B.VO2 -o b.kvtml").status, 0);
  // system() returns 0 only when the shell ran and the program exited with 0. Its stderr goes to
  // kde.txt, which is read only if the assertion fails.
  ASSERT_EQ(std::system((resave + " b.kvtml kde.kvtml 2>kde.txt").c_str()), 0) << ReadFile("kde.txt");
  EXPECT_NE(ReadFile("kde.kvtml").find("<generator>Parley</generator>"), std::string::npos);
  const Outcome r = Vo2("import kde.kvtml -o KDE.VO2");
  ASSERT_EQ(r.status, 0) << r.err;
  // The text that was imported is also the expected export, so the order of the 25 pairs is
  // checked together with their boxes.
  EXPECT_EQ(PairsOf("KDE.VO2"), tsv);
}

TEST_F(ForeignFiles, AnkiFilesFromSpreadsheetsAndOlderAnki) {
  const struct {
    const char* fixture;
    const char* pairs;
  } cases[] = {
      // "#separator:Pipe,,,," and the like, a comment line, named entities.
      {"anki_spreadsheet.txt", "café\tdas Café · Bar\t4\t2\nnaïve\tnaïv\t2\t2\n"},
      // An old "tags:" first line, comment lines before and among the notes.
      {"anki_old_tags.txt", "house\tHaus\t2\t2\nstreet\tStraße\t2\t2\n"},
  };
  for (const auto& c : cases) {
    // Both cases write the same lesson, so the second one needs --force. EXPECT is used in the
    // loop so that a failure in the first file doesn't hide the second.
    const Outcome r = Vo2("import " + Fixture(c.fixture) + " -o A.VO2 --force");
    EXPECT_EQ(r.status, 0) << c.fixture << ": " << r.err;
    EXPECT_EQ(PairsOf("A.VO2"), c.pairs) << c.fixture;
  }
}

TEST_F(ForeignFiles, AnAnkiExportLeavesTheFieldsToTheirPositions) {
  // The boxes differ, 3 and 4, so that an exchange of the two directions on the way would be
  // noticed.
  WriteFile("w.tsv", "#languages:Englisch\tDeutsch\nhouse\tHaus\t3\t4\n");
  ASSERT_EQ(Vo2("import w.tsv -o L.VO2").status, 0);
  const Outcome r = Vo2("export L.VO2 -o a.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string anki = ReadFile("a.txt");
  EXPECT_EQ(anki.find("#columns:"), std::string::npos) << anki;  // Anki would map the fields by these names
  // The newlines on both sides pin the whole line: two fields and one tag field, in which a space
  // separates the two boxes.
  EXPECT_NE(anki.find("\nhouse\tHaus\tbox1::3 box2::4\n"), std::string::npos) << anki;
  ASSERT_EQ(Vo2("import a.txt -o BACK.VO2").status, 0);
  // The lesson files are compared byte for byte, which covers the names, the texts and the boxes
  // in one go.
  EXPECT_EQ(ReadFile("BACK.VO2"),
            ReadFile("L.VO2"));  // the language names come back from where Anki ignores them
}

TEST_F(ForeignFiles, SpreadsheetCsvSeparatorAndHeaderRow) {
  const std::string semicolons = Fixture("semicolon_comma.csv");
  // No separator is given, so vo2 has to find the semicolon itself, although the first meaning
  // contains a comma that must stay part of the text.
  Outcome r = Vo2("import " + semicolons + " -o S.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PairsOf("S.VO2"),
            "to feed, to nourish\tfüttern\t2\t2\nhouse\tHaus\t2\t2\nstreet\tStraße\t2\t2\n");
  // An explicit separator is obeyed even where it fits badly. "house;Haus" has no comma and
  // becomes one field, so its second meaning is empty and the import is refused with status 1.
  r = Vo2("import " + semicolons + " -o C.VO2 --separator ,");  // as told: the other rows have one field
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2: meaning 2 is empty"), std::string::npos) << r.err;
  // A separator of two characters is an error in the command itself: status 2, as against 1 for
  // refused pairs.
  EXPECT_EQ(Vo2("import " + semicolons + " -o C.VO2 --separator ab").status, 2);

  const std::string headed = Fixture("spreadsheet_header.csv");
  // The first row is never guessed to be a header: without --header it becomes an ordinary pair,
  // with --header it supplies the two language names and is no pair.
  ASSERT_EQ(Vo2("import " + headed + " -o N.VO2").status, 0);
  EXPECT_EQ(PairsOf("N.VO2"), "Englisch\tDeutsch\t2\t2\nhouse\tHaus\t2\t2\nkitchen\tKüche\t2\t2\n");
  ASSERT_EQ(Vo2("import " + headed + " -o H.VO2 --header").status, 0);
  EXPECT_EQ(PairsOf("H.VO2"), "house\tHaus\t2\t2\nkitchen\tKüche\t2\t2\n");
  EXPECT_NE(Vo2("export H.VO2").out.find("#languages:Englisch\tDeutsch\n"), std::string::npos);
}

TEST_F(ForeignFiles, ExcelCsvInWindows1252WithTypographicQuotes) {
  const std::string excel = Fixture("excel_windows1252.csv");
  Outcome r = Vo2("import " + excel + " -o E.VO2");
  EXPECT_EQ(r.status, 2);
  // The position is line and column, both counted from 1. In the row after the header "kitchen"
  // takes columns 1 to 7, the separator 8 and "K" 9, so the "ü" that isn't valid UTF-8 stands at
  // 10.
  EXPECT_EQ(r.err,
            "vo2: " + excel +
                ":2:10: not UTF-8 text; it looks like WINDOWS-1252 (--encoding WINDOWS-1252 reads it)\n");
  r = Vo2("import " + excel + " -o E.VO2 --encoding WINDOWS-1252 --header --translit");
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the quotation marks are reported. The umlauts and "ß" exist in code page 437 and pass
  // unchanged once the encoding is known.
  EXPECT_EQ(r.err, "vo2: " + excel + ": '„' (U+201E) written as \"\nvo2: " + excel +
                       ": '“' (U+201C) written as \"\n");
  EXPECT_EQ(PairsOf("E.VO2"), "kitchen\tKüche\t2\t2\nstreet\tStraße\t2\t2\nquotes\t\"Zitat\"\t2\t2\n");
  r = Vo2("import " + excel + " -o E2.VO2 --encoding NO-SUCH-SET");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: " + excel + ": unknown encoding NO-SUCH-SET (iconv --list names them)\n");
}

TEST_F(ForeignFiles, TypographicCharactersAreRefusedWithAHintOrTransliterated) {
  const std::string file = Fixture("typographic.tsv");
  Outcome r = Vo2("import " + file + " -o T.VO2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 1: meaning 1: '’' (U+2019) has no code page 437 form (--translit writes ')"),
            std::string::npos)
      << r.err;
  // The same lesson name works without --force because the refused import above wrote nothing.
  r = Vo2("import " + file + " -o T.VO2 --translit");
  EXPECT_EQ(r.status, 0) << r.err;
  // Each kind once, in the order met.
  EXPECT_EQ(r.err, "vo2: " + file + ": '’' (U+2019) written as '\nvo2: " + file +
                       ": '…' (U+2026) written as ...\n" + "vo2: " + file +
                       ": '„' (U+201E) written as \"\nvo2: " + file + ": '“' (U+201C) written as \"\n" +
                       "vo2: " + file + ": '–' (U+2013) written as -\n");
  // A replacement may be longer than the character it stands for: "…" becomes three dots.
  EXPECT_EQ(PairsOf("T.VO2"), "it's\tes ist...\t2\t2\n\"quote\"\tZitat - Wort\t2\t2\nhouse\tHaus\t2\t2\n");
}

TEST_F(ForeignFiles, ATsvNamedCsvSaysWhichFormatReadsIt) {
  const std::string file = Fixture("tabs_named.csv");
  Outcome r = Vo2("import " + file + " -o N.VO2");
  EXPECT_EQ(r.status, 1);
  // The hint comes from reading the file as tsv too: the 2 it promises are the two pairs the next
  // import delivers. The file itself is readable, so the status is 1, not 2.
  EXPECT_NE(r.err.find("vo2: " + file + ": no pair fits as csv, but 2 as tsv (--format tsv)\n"),
            std::string::npos)
      << r.err;
  r = Vo2("import " + file + " -o N.VO2 --format tsv");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PairsOf("N.VO2"), "house\tHaus\t3\t4\nstreet\tStraße\t1\t2\n");
}

// A German user reads why a pair or a text is refused, what was shortened and
// where a file breaks in German, in the code set of the locale.
TEST_F(ForeignFiles, RefusalsWarningsAndParseErrorsInAGermanLocale) {
  WriteFile("l.tsv",
            "#languages:Englisch mit sehr langem Sprachnamen\tDeutsch\n"
            "#author:Maximiliane Mustermann-Schulze\n"
            "a\\b\tHaus\n"
            "tea\tTee\t7\n"
            "euro\t5 €\n"
            "box\t\n");
  Outcome r = Vo2("import l.tsv -o L.VO2", "de_DE.UTF-8");
  EXPECT_EQ(r.status, 1);
  // The refusals come first, then the warning, then the sum. The 5 are the language name and the
  // four pairs; the shortened author isn't counted.
  EXPECT_EQ(r.err,
            "vo2: l.tsv: Sprache 1 ist zu lang (36 Zeichen, höchstens 30)\n"
            "vo2: l.tsv: Zeile 3: Bedeutung 1 enthält einen Backslash\n"
            "vo2: l.tsv: Zeile 4: Kasten 1 ist \"7\", nicht 1 bis 5\n"
            "vo2: l.tsv: Zeile 5: Bedeutung 2: '€' (U+20AC) gibt es in Codepage 437 nicht (--translit "
            "schreibt EUR)\n"
            "vo2: l.tsv: Zeile 6: Bedeutung 2 ist leer\n"
            "vo2: l.tsv: Warnung: Autor wird auf 25 Zeichen gekürzt (hat 30)\n"
            "vo2: 5 abgelehnt, nichts geschrieben (--skip-bad schreibt den Rest)\n");
  // The reason goes into the line as UTF-8 and is turned into Latin-1 once, with it.
  r = Vo2("import l.tsv -o L.VO2", "de_DE.ISO-8859-1");
  // In Latin-1 "ä" is the single byte E4. Left as UTF-8 it would be two bytes, and the search
  // would fail.
  EXPECT_NE(r.err.find("vo2: l.tsv: Zeile 3: Bedeutung 1 enth\xe4lt einen Backslash\n"), std::string::npos)
      << r.err;

  WriteFile("q.csv", "a,b\nc,\"offen\n");
  WriteFile("m.kvtml", "<kvtml version=\"2.0\">\n<entries></entry>\n</kvtml>\n");
  WriteFile("v.kvtml", "<kvtml version=\"1.0\"/>\n");
  const struct {
    const char* words;
    const char* err;
  } broken[] = {
      {"import q.csv -o Q.VO2",
       "vo2: q.csv:2:3: das hier geöffnete Anführungszeichen wird nie geschlossen\n"},
      {"import m.kvtml -o M.VO2", "vo2: m.kvtml:2:12: Start- und End-Tag passen nicht zusammen\n"},
      {"import v.kvtml -o V.VO2", "vo2: v.kvtml:1:1: KVTML-Version \"1.0\": nur 2.0 wird gelesen\n"},
  };
  // A file that can't be parsed ends with status 2 and this one line, without the closing count
  // that refused pairs get.
  for (const auto& c : broken) {
    r = Vo2(c.words, "de_DE.UTF-8");
    EXPECT_EQ(r.status, 2) << c.words;
    EXPECT_EQ(r.err, c.err) << c.words;
  }
}

}  // namespace
