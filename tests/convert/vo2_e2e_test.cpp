// The real vo2 program: exit statuses, messages and the files it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/convert/vo2_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;

using vo2_test::Outcome;
using vo2_test::Vo2;

// Runs the vo2 program on small files and checks its exit status, its two outputs and what is left
// on disk. Vo2 takes the words of a command line, redirections included, and optionally a locale.
// Status 0 means done, 1 that the content was refused and nothing written, 2 that the command or a
// file failed. Every test gets a new fixture object, and SetUp writes w.tsv anew: one pair with
// boxes 3 and 4, one without boxes.
class Vo2Program : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override { WriteFile("w.tsv", "#languages:Englisch\tDeutsch\nhouse\tHaus\t3\t4\nstreet\tStraße\n"); }
};

TEST_F(Vo2Program, ImportsExportsAndShowsALesson) {
  Outcome r = Vo2("import w.tsv -o L.VO2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "L.VO2: 2 pairs\n");
  EXPECT_EQ(r.err, "");

  r = Vo2("info L.VO2");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("DATEI: L       VOKABELN:    2\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Lernstand       Deutsch                         Englisch\n"), std::string::npos) << r.out;
  // "street" has no boxes and starts in box 2 both ways, one in each column. "house" has box 3 in
  // the first direction and box 4 in the second, hence 1 and 0 on the next line.
  EXPECT_NE(r.out.find("[2] Neue Vokabeln           1                            1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[3] Gelernt                 1                            0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Groß/Klein [X]"), std::string::npos) << r.out;
  r = Vo2("info L.VO2", "de_DE.ISO-8859-1");  // a page for people, in their code set
  // 0xDF is "ß" in Latin-1, a single byte, where UTF-8 has two.
  EXPECT_NE(r.out.find("Gro\xdf/Klein [X]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[1] Nicht gewu\xdft"), std::string::npos) << r.out;

  r = Vo2("export L.VO2");
  EXPECT_EQ(r.status, 0);
  // The boxes are written out even where the imported file had none.
  EXPECT_NE(r.out.find("house\tHaus\t3\t4\nstreet\tStraße\t2\t2\n"), std::string::npos) << r.out;
  r = Vo2("export L.VO2 -o l.kvtml");  // the format from the extension, the name as given
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadFile("l.kvtml").find("<kvtml version=\"2.0\">"), std::string::npos);
  // Standard input has no file name to take a format from, yet the lesson must be the same byte
  // for byte.
  r = Vo2("import - -o STDIN.VO2 <w.tsv");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile("STDIN.VO2"), ReadFile("L.VO2"));
}

TEST_F(Vo2Program, RefusedPairsWriteNothingUnlessSkipBad) {
  WriteFile("bad.tsv", "house\tHaus\na\\b\tx\nlong\tabcdefghijklmnopqrstuvwxyz1234567\n");
  Outcome r = Vo2("import bad.tsv -o B.VO2");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vo2: bad.tsv: line 2: meaning 1 holds a backslash\n"
            "vo2: bad.tsv: line 3: meaning 2 is too long (33 characters, at most 32)\n"
            "vo2: 2 refused, nothing written (--skip-bad writes the rest)\n");
  // One good pair is not enough: without --skip-bad a single refusal keeps the whole lesson from
  // being written.
  EXPECT_FALSE(PathExists("B.VO2"));

  r = Vo2("import bad.tsv -o B.VO2 --skip-bad");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "B.VO2: 1 pair, 2 refused\n");
  EXPECT_NE(r.err.find("line 2: meaning 1 holds a backslash"), std::string::npos);
  // A lesson file is 317 bytes and 70 more for each pair, so one pair gives 387.
  EXPECT_EQ(ReadFile("B.VO2").size(), 317u + 70u);

  // A name given on the command line is held to the same 30 characters as one from the file.
  r = Vo2("import w.tsv -o N.VO2 --lang1 Englisch-Amerikanisch-Britisch1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vo2: w.tsv: language 1 is too long (31 characters, at most 30)\n"
            "vo2: 1 refused, nothing written (--skip-bad writes the rest)\n");
}

TEST_F(Vo2Program, AnExistingFileIsReplacedOnlyWithForce) {
  WriteFile("L.VO2", "old");
  Outcome r = Vo2("import w.tsv -o L.VO2");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: L.VO2 exists already; --force replaces it\n");
  EXPECT_EQ(ReadFile("L.VO2"), "old");
  r = Vo2("import w.tsv -o l.vo2");  // the trainer would take either for the other
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: L.VO2 exists already; --force replaces it\n");
  // The file found under the other spelling is replaced under its own name. A second file beside
  // it would leave two lessons that the trainer cannot tell apart.
  r = Vo2("import w.tsv -o l.vo2 --force");
  EXPECT_EQ(r.status, 0);
  // Two pairs: 317 + 140 = 457 bytes.
  EXPECT_EQ(ReadFile("L.VO2").size(), 317u + 2 * 70u);
  EXPECT_FALSE(PathExists("l.vo2"));
  EXPECT_EQ(Vo2("info l.vo2").status, 0);
  // Exports are guarded in the same way as lessons, and the old content must still be there
  // afterwards.
  WriteFile("e.csv", "x");
  EXPECT_EQ(Vo2("export L.VO2 -o e.csv").status, 2);
  EXPECT_EQ(ReadFile("e.csv"), "x");
}

TEST_F(Vo2Program, FailuresAreReportedWithStatusTwo) {
  ASSERT_EQ(Vo2("import w.tsv -o L.VO2").status, 0);
  WriteFile("q.csv", "a,b\nc,\"open\n");
  WriteFile("NOT.VO2", "just text");
  std::filesystem::create_directory("d");
  // Opening a named pipe for writing waits until someone reads it, so the program has to look at
  // the kind of file first, or this test would hang. --force does not lift that check.
  ASSERT_EQ(mkfifo("fifo.tsv", 0666), 0);
  // A null err checks the status alone. Where a message is given, it must be the whole error
  // output.
  const struct {
    const char* words;
    const char* err;
  } cases[] = {
      {"import q.csv -o Q.VO2", "vo2: q.csv:2:3: the quote opened here is never closed\n"},
      {"export MISSING.VO2", "vo2: cannot read MISSING.VO2: No such file or directory\n"},
      {"export NOT.VO2", "vo2: NOT.VO2: not a vocabulary file of the trainer\n"},
      {"export L.VO2 >/dev/full", "vo2: cannot write the standard output\n"},
      {"import w.tsv --format xml -o X.VO2", nullptr},
      {"import w.tsv", nullptr},
      {"export L.VO2 -o nodir/l.tsv", "vo2: cannot write nodir/l.tsv: No such file or directory (nothing written)\n"},
      {"import d -o D.VO2", "vo2: cannot read d: Is a directory\n"},
      {"info d", "vo2: cannot read d: Is a directory\n"},
      {"import - -o S.VO2 <d", "vo2: cannot read the standard input: Is a directory\n"},
      {"import w.tsv -o -", "vo2: import writes a lesson file; give its name with -o\n"},
      {"export L.VO2 -o d", "vo2: d is not a regular file (nothing written)\n"},
      {"export L.VO2 -o fifo.tsv --force", "vo2: fifo.tsv is not a regular file (nothing written)\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Vo2(c.words);
    EXPECT_EQ(r.status, 2) << c.words;
    if (c.err) {
      EXPECT_EQ(r.err, c.err) << c.words;
    }
  }
  // "-" is in the list because "-o -" must not end as a file of that name.
  for (const char* unwritten : {"Q.VO2", "D.VO2", "S.VO2", "-"}) EXPECT_FALSE(PathExists(unwritten)) << unwritten;
}

// In a Latin-1 locale the words of the command line are Latin-1 bytes: a
// language name is the text it spells, and a word shown in a message comes
// back as it was typed.
TEST_F(Vo2Program, Latin1WordsAreTheTextsTheySpell) {
  const char* latin1 = "de_DE.ISO-8859-1";
  // Without the locale the program could not read the words as Latin-1, and the checks below would
  // fail for a reason that is hard to see. The fatal check names the cause at once.
  ASSERT_TRUE(vo2_test::LocaleInstalled(latin1))
      << latin1 << " is missing; scripts/install-deps.sh generates it";
  // 0xF6 is "ö" and 0xC4 is "Ä" in Latin-1. As UTF-8 these bytes would not be valid here.
  Outcome r = Vo2("import w.tsv --lang1 Franz\xF6sisch -o \xC4hnlich.VO2", latin1);
  ASSERT_EQ(r.status, 0) << r.err;
  // The messages follow the locale as well: German words, and the file name in the bytes it was
  // typed in.
  EXPECT_EQ(r.out, "\xC4hnlich.VO2: 2 Paare\n");
  // Exported text stays UTF-8 in any case; this string is UTF-8, unlike the Latin-1 bytes around
  // it. Files for other programs do not depend on the locale, while the info page does.
  EXPECT_NE(Vo2("export \xC4hnlich.VO2", latin1).out.find("#languages:Französisch\tDeutsch\n"),
            std::string::npos);
  r = Vo2("info \xC4hnlich.VO2", latin1);
  EXPECT_TRUE(r.out.starts_with("DATEI: \xC4hnlich  ")) << r.out;
  EXPECT_NE(r.out.find("Lernstand       Deutsch                         Franz\xF6sisch\n"), std::string::npos)
      << r.out;
  r = Vo2("import w.tsv --format gr\xFC\xDF -o X.VO2", latin1);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("gr\xFC\xDF"), std::string::npos) << r.err;
}

TEST_F(Vo2Program, StandardInputAndOutputAreChecked) {
  ASSERT_EQ(Vo2("import w.tsv -o L.VO2").status, 0);
  const std::string exported = Vo2("export L.VO2").out;
  Outcome r = Vo2("export - <L.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  // Reading the lesson from standard input must give the same text as reading it by name.
  EXPECT_EQ(r.out, exported);
  r = Vo2("info - <L.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("VOKABELN:    2\n"), std::string::npos) << r.out;

  // Each command's output to a full disk, the help page too.
  for (const char* words :
       {"info L.VO2 >/dev/full", "export L.VO2 >/dev/full", "export L.VO2 --plain >/dev/full",
        "import w.tsv -o M.VO2 >/dev/full", "--help >/dev/full"}) {
    // Writing to /dev/full fails as on a full disk. Output is usually buffered, so the failure may
    // not show until the buffer is flushed, and the program has to check that too before it
    // reports success.
    r = Vo2(words);
    EXPECT_EQ(r.status, 2) << words;
    EXPECT_EQ(r.err, "vo2: cannot write the standard output\n") << words;
  }
}

TEST_F(Vo2Program, AnInputOverEightMebibytesIsRefusedBeforeItIsReadWhole) {
  // One byte over the limit: 8 << 20 is 8388608, and the file has 8388609.
  WriteFile("big.tsv", std::string((8u << 20) + 1, 'a'));
  // /dev/zero never ends, so a program that read its input whole before measuring it would not
  // come back. The limit has to stop the reading itself, for files, standard input and lessons
  // alike.
  const struct {
    const char* words;
    const char* err;
  } cases[] = {
      {"import /dev/zero -o Z.VO2", "vo2: /dev/zero is longer than 8 MiB, more than any lesson needs\n"},
      {"import - -o Z.VO2 </dev/zero",
       "vo2: the standard input is longer than 8 MiB, more than any lesson needs\n"},
      {"import big.tsv -o Z.VO2", "vo2: big.tsv is longer than 8 MiB, more than any lesson needs\n"},
      {"info /dev/zero", "vo2: /dev/zero is longer than 8 MiB, more than any lesson needs\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Vo2(c.words);
    EXPECT_EQ(r.status, 2) << c.words;
    EXPECT_EQ(r.err, c.err) << c.words;
  }
  EXPECT_FALSE(PathExists("Z.VO2"));
}

TEST_F(Vo2Program, ALessonOfNoPairsIsWrittenOnlyWithAllowEmpty) {
  ASSERT_EQ(Vo2("import w.tsv -o L.VO2").status, 0);
  const std::string lesson = ReadFile("L.VO2");
  WriteFile("empty.tsv", "");
  WriteFile("bad.tsv", "a\\b\tc\n");
  // --force allows the file to be replaced, so what stops the command here is the lack of pairs,
  // and the status is 1 rather than 2.
  Outcome r = Vo2("import empty.tsv -o L.VO2 --force");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vo2: empty.tsv: no pair to write, nothing written (--allow-empty writes an empty lesson)\n");
  // The count that matters is the one after bad pairs are dropped: the file has one pair,
  // --skip-bad removes it and none is left.
  r = Vo2("import bad.tsv -o L.VO2 --force --skip-bad");  // nothing left of it
  EXPECT_EQ(r.status, 1);
  // Even with --force the earlier lesson must be untouched, byte for byte.
  EXPECT_EQ(ReadFile("L.VO2"), lesson);

  r = Vo2("import empty.tsv -o L.VO2 --force --allow-empty");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "L.VO2: 0 pairs\n");
  // An empty lesson is the 317 bytes without any pair.
  EXPECT_EQ(ReadFile("L.VO2").size(), 317u);
}

TEST_F(Vo2Program, PlainTsvIsTheTwoMeaningsAndNothingElse) {
  ASSERT_EQ(Vo2("import w.tsv -o L.VO2").status, 0);
  Outcome r = Vo2("export L.VO2 --plain");
  EXPECT_EQ(r.status, 0);
  // No line with the language names and no boxes, although "house" has 3 and 4.
  EXPECT_EQ(r.out, "house\tHaus\nstreet\tStraße\n");
  // A conflict between two options is a usage failure, status 2, and is not settled by ignoring
  // one of them.
  r = Vo2("export L.VO2 --plain --format csv");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: --plain writes tsv only\n");
}

// Pairs whose first meaning starts like a header line, first in the lesson:
// exported as tsv and read again they are pairs, and the names stay.
TEST_F(Vo2Program, AMeaningThatLooksLikeATsvHeaderLineComesBackAsAPair) {
  ASSERT_EQ(Vo2("import " + vo2_test::Fixture("header_words.csv") + " -o H.VO2").status, 0);
  ASSERT_EQ(Vo2("export H.VO2 -o h.tsv").status, 0);
  const Outcome r = Vo2("import h.tsv -o BACK.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  // If a pair were taken for a header line, the count would fall below three.
  EXPECT_EQ(r.out, "BACK.VO2: 3 pairs\n");
  // The byte comparison also covers the language names, which such a pair could otherwise
  // overwrite.
  EXPECT_EQ(ReadFile("BACK.VO2"), ReadFile("H.VO2"));
}

TEST_F(Vo2Program, VersionAndHelp) {
  Outcome r = Vo2("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vo2 1.2.0\n");
  // --version is also accepted after a command, and no lesson file is needed.
  EXPECT_EQ(Vo2("export --version").out, "vo2 1.2.0\n");
  for (const char* command : {"--help", "export --help", "import --help", "info --help"}) {
    r = Vo2(command);
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_NE(r.out.find("Usage:"), std::string::npos) << command;
  }
  EXPECT_NE(Vo2("import --help").out.find("--skip-bad"), std::string::npos);
  // The help page states the mapping that GradeOfBox and BoxOfGrade use: a new pair in box 2 is
  // written as grade 0. If the mapping changes, this text has to change with it.
  EXPECT_NE(Vo2("--help").out.find("box 2 <-> grade 0"), std::string::npos);
}

}  // namespace
