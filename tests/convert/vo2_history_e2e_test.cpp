// The real vo2 program and the learning history beside a lesson: due counts
// in "info" and "due", and KVTML's practice dates both ways. The clock is
// faketime's, in UTC.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/convert/vo2_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;
using vo2_test::Fixture;
using vo2_test::Outcome;
using vo2_test::Vo2;

// practised.kvtml: house/Haus practised on 20.12.2026 (box 3 in direction 1,
// box 4 in direction 2), street/Straße never, tree/Baum in box 1 in
// direction 1 since 19.12.2026 and new in direction 2.
class LessonWithHistory : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override { ASSERT_EQ(Vo2("import " + Fixture("practised.kvtml") + " -o D.VO2").status, 0); }
};

TEST_F(LessonWithHistory, ImportedDatesMakeThePairsDueByTheirBoxes) {
  ASSERT_TRUE(PathExists("D.VOH"));
  // Box 1 and the never answered ones at once (4), house from direction 1
  // three days after, from direction 2 nine days after.
  const struct {
    const char* utc;
    const char* line;
  } days[] = {
      {"2026-12-21 12:00:00", "D.VO2: 4 due, tomorrow 0\n"},
      {"2026-12-22 12:00:00", "D.VO2: 4 due, tomorrow 1\n"},
      {"2026-12-23 00:00:00", "D.VO2: 5 due, tomorrow 0\n"},
      {"2026-12-29 12:00:00", "D.VO2: 6 due, tomorrow 0\n"},
  };
  for (const auto& day : days) {
    const Outcome r = Vo2("due D.VO2", "C.UTF-8", day.utc);
    EXPECT_EQ(r.status, 0) << day.utc;
    EXPECT_EQ(r.out, day.line) << day.utc;
    EXPECT_EQ(r.err, "");
  }
  const std::string info = Vo2("info D.VO2", "C.UTF-8", "2026-12-21 12:00:00").out;
  EXPECT_NE(info.find("\nHeute fällig                2                            2\n"
                      "Zuletzt gelernt:         20.12.2026\n"),
            std::string::npos)
      << info;
}

TEST_F(LessonWithHistory, QuietSaysByItsStatusAlone) {
  // A lesson whose only pair was answered on 20.12. and sits in box 5 both ways.
  WriteFile("practised.tsv", "house\tHaus\t5\t5\n");
  ASSERT_EQ(Vo2("import practised.tsv -o P.VO2").status, 0);
  ASSERT_EQ(Vo2("export P.VO2 -o p.kvtml").status, 0);
  std::string p = ReadFile("p.kvtml");
  for (std::size_t at = 0; (at = p.find("<count>1</count>", at)) != std::string::npos; at += 16)
    p.insert(at + 16, "<date>2026-12-20T10:00:00</date>");
  WriteFile("p.kvtml", p);
  ASSERT_EQ(Vo2("import p.kvtml -o P.VO2 --force").status, 0);

  const struct {
    const char* words;
    int status;
  } cases[] = {
      {"due --quiet P.VO2", 1},
      {"due --quiet D.VO2", 0},
      {"due -q P.VO2 D.VO2", 0},
      {"due -q P.VO2 NONE.VO2", 2},  // nothing due, and one lesson not read
  };
  for (const auto& c : cases) {
    const Outcome r = Vo2(c.words, "C.UTF-8", "2026-12-22 12:00:00");
    EXPECT_EQ(r.status, c.status) << c.words;
    EXPECT_EQ(r.out, "") << c.words;
  }
  const Outcome r = Vo2("due P.VO2 NONE.VO2 D.VO2", "C.UTF-8", "2026-12-22 12:00:00");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "P.VO2: 0 due, tomorrow 0\nD.VO2: 4 due, tomorrow 1\n");
  EXPECT_EQ(r.err, "vo2: cannot read NONE.VO2: No such file or directory\n");
}

TEST_F(LessonWithHistory, AnUnusableHistoryCountsAsNoneWithOneLine) {
  for (const char* bytes : {"not a database", "SQLite format 3"}) {
    WriteFile("D.VOH", bytes);
    Outcome r = Vo2("due D.VO2", "C.UTF-8", "2026-12-23 12:00:00");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "D.VO2: 6 due, tomorrow 0\n");  // every pair new in both directions
    EXPECT_EQ(r.err, "vo2: D.VOH cannot be read as a learning history; it counts as none\n");
    EXPECT_EQ(Vo2("due -q D.VO2").err, "");
    EXPECT_NE(Vo2("info D.VO2").out.find("Zuletzt gelernt:         noch nie\n"), std::string::npos);
    EXPECT_EQ(ReadFile("D.VOH"), bytes);  // left as it was
  }
}

// As the trainer, vo2 finds a lesson and its history in any case of their
// letters and writes no second file beside them; a name code page 437 cannot
// spell is taken as given and has no history.
TEST_F(LessonWithHistory, NamesAreFoundInAnyCaseAndOthersTakenAsGiven) {
  const char* utc = "2026-12-21 12:00:00";
  Outcome r = Vo2("due d.vo2", "C.UTF-8", utc);
  EXPECT_EQ(r.out, "d.vo2: 4 due, tomorrow 0\n");  // 6 without the history
  EXPECT_EQ(r.err, "");
  r = Vo2("import " + Fixture("practised.kvtml") + " -o d.vo2");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: D.VOH exists already; --force replaces it\n");
  r = Vo2("import " + Fixture("practised.kvtml") + " -o d.vo2 --force");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(PathExists("d.vo2"));
  EXPECT_FALSE(PathExists("d.voh"));
  EXPECT_EQ(Vo2("due D.VO2", "C.UTF-8", utc).out, "D.VO2: 4 due, tomorrow 0\n");

  std::filesystem::copy_file("D.VO2", "日本.VO2");
  std::filesystem::copy_file("D.VOH", "日本.VOH");
  r = Vo2("due 日本.VO2", "C.UTF-8", utc);
  EXPECT_EQ(r.out, "日本.VO2: 6 due, tomorrow 0\n");
  EXPECT_EQ(r.err, "");
  r = Vo2("import " + Fixture("practised.kvtml") + " -o 日本.VO2 --force");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: cannot write the learning history 日本.VOH (the lesson is written)\n");
  EXPECT_EQ(ReadFile("日本.VO2"), ReadFile("D.VO2"));
}

// In a Latin-1 locale the names on the command line and on disk are Latin-1
// bytes: the history beside such a lesson is the one read and written, and
// the messages give the names back as they were typed.
TEST_F(LessonWithHistory, Latin1NamesHaveTheirHistoryAndComeBackWhole) {
  const char* latin1 = "de_DE.ISO-8859-1";
  ASSERT_TRUE(vo2_test::LocaleInstalled(latin1))
      << latin1 << " is missing; scripts/install-deps.sh generates it";
  const char* utc = "2026-12-21 12:00:00";
  const std::string uebung =
      "\xDC"
      "bung";                                                        // Übung
  for (const std::string& name : {uebung, std::string("\xC8re")}) {  // È, which code page 437 lacks
    std::filesystem::copy_file("D.VO2", name + ".VO2");
    std::filesystem::copy_file("D.VOH", name + ".VOH");
  }
  Outcome r = Vo2("due " + uebung + ".VO2 " + uebung +
                      ".vo2 \xC8re.VO2 \xD6"
                      "de.VO2",
                  latin1, utc);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            uebung + ".VO2: 4 f\xE4llig, morgen 0\n" + uebung +
                ".vo2: 4 f\xE4llig, morgen 0\n"
                "\xC8re.VO2: 6 f\xE4llig, morgen 0\n");  // a name the trainer cannot hold has no history
  EXPECT_TRUE(
      r.err.starts_with("vo2: \xD6"
                        "de.VO2 kann nicht gelesen werden: "))
      << r.err;

  r = Vo2("import " + Fixture("practised.kvtml") + " -o \xC4nderung.VO2", latin1);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\xC4nderung.VO2: 3 Paare\n");
  EXPECT_EQ(Vo2("due \xC4nderung.VO2", latin1, utc).out, "\xC4nderung.VO2: 4 f\xE4llig, morgen 0\n");
  EXPECT_EQ(ReadFile("\xC4nderung.VOH"), ReadFile("D.VOH"));
  r = Vo2("import " + Fixture("practised.kvtml") + " -o \xC4nderung.VO2", latin1);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: \xC4nderung.VOH gibt es schon; --force ersetzt sie\n");
}

TEST_F(LessonWithHistory, KvtmlExportCarriesTheDatesAndImportKeepsTheForceRule) {
  ASSERT_EQ(Vo2("export D.VO2 -o back.kvtml").status, 0);
  const std::string kvtml = ReadFile("back.kvtml");
  // house from direction 1: the grade inside translation 1, asked from 0.
  EXPECT_NE(kvtml.find(
                "<grade fromid=\"0\">\n          <currentgrade>3</currentgrade>\n          <count>1</count>\n"
                "          <errorcount>0</errorcount>\n          <date>2026-12-20T10:00:00</date>"),
            std::string::npos)
      << kvtml;
  EXPECT_NE(kvtml.find("<date>2026-12-19T08:00:00</date>"), std::string::npos);
  // Never practised: a grade of 0 and nothing beside it.
  EXPECT_NE(kvtml.find("<currentgrade>0</currentgrade>\n        </grade>"), std::string::npos);

  // An existing history is replaced only with --force, and then nothing is written.
  Outcome r = Vo2("import back.kvtml -o NEW.VO2");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string history = ReadFile("NEW.VOH");
  std::filesystem::remove("NEW.VO2");
  r = Vo2("import back.kvtml -o NEW.VO2");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vo2: NEW.VOH exists already; --force replaces it\n");
  EXPECT_FALSE(PathExists("NEW.VO2"));
  EXPECT_EQ(ReadFile("NEW.VOH"), history);

  // A date that cannot be read is left out of the history, with a warning.
  std::string bad = kvtml;
  bad.replace(bad.find("2026-12-19T08:00:00"), 19, "gestern");
  WriteFile("bad.kvtml", bad);
  r = Vo2("import bad.kvtml -o BAD.VO2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "vo2: bad.kvtml: entry id 2: warning: the date \"gestern\" is no ISO 8601 date; "
            "the history leaves it out\n");
  EXPECT_NE(Vo2("export BAD.VO2 --format kvtml").out.find("2026-12-20T10:00:00"), std::string::npos);
  EXPECT_EQ(Vo2("export BAD.VO2 --format kvtml").out.find("gestern"), std::string::npos);
}

// Through KDE's own library (Parley, KWordQuiz): opened, saved, imported
// again, the boxes and the dates are the same.
TEST_F(LessonWithHistory, BoxesAndDatesSurviveKdesLibrary) {
  const std::string resave = VT_KDE_RESAVE;
  if (resave.empty()) GTEST_SKIP() << "built without KDE's libkeduvocdocument";
  ASSERT_EQ(Vo2("export D.VO2 -o d.kvtml").status, 0);
  ASSERT_EQ(std::system((resave + " d.kvtml kde.kvtml 2>kde.txt").c_str()), 0) << ReadFile("kde.txt");
  ASSERT_EQ(Vo2("import kde.kvtml -o KDE.VO2").status, 0);
  const auto pairs = [](const std::string& tsv) { return tsv.substr(tsv.find("\nhouse")); };
  EXPECT_EQ(pairs(Vo2("export KDE.VO2").out), pairs(Vo2("export D.VO2").out));  // pairs and boxes
  const auto counts = [](const std::string& line) { return line.substr(line.find(':')); };
  for (const char* utc : {"2026-12-22 12:00:00", "2026-12-29 12:00:00"})
    EXPECT_EQ(counts(Vo2("due KDE.VO2", "C.UTF-8", utc).out), counts(Vo2("due D.VO2", "C.UTF-8", utc).out))
        << utc;
  const std::string kde = ReadFile("kde.kvtml");
  EXPECT_NE(kde.find("2026-12-20T10:00:00"), std::string::npos) << kde;
  EXPECT_NE(kde.find("2026-12-19T08:00:00"), std::string::npos) << kde;
}

TEST(Vo2German, DueAndHelpInAGermanLocale) {
  testing_support::TempDir dir;
  ASSERT_EQ(Vo2("import " + Fixture("practised.kvtml") + " -o ALLTAG.VO2").status, 0);
  Outcome r = Vo2("due ALLTAG.VO2", "de_DE.UTF-8", "2026-12-22 12:00:00");
  EXPECT_EQ(r.out, "ALLTAG.VO2: 4 fällig, morgen 1\n");
  r = Vo2("due ALLTAG.VO2", "de_DE.ISO-8859-1", "2026-12-22 12:00:00");
  EXPECT_EQ(r.out, "ALLTAG.VO2: 4 f\xe4llig, morgen 1\n");
  r = Vo2("import NONE.tsv -o X.VO2", "de_DE.UTF-8");
  EXPECT_TRUE(r.err.starts_with("vo2: NONE.tsv kann nicht gelesen werden: "))
      << r.err;  // the C library's reason after it
  r = Vo2("due --help", "de_DE.UTF-8");
  EXPECT_NE(r.out.find("Aufruf:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Optionen:"), std::string::npos) << r.out;
  r = Vo2("--wrong", "de_DE.UTF-8");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  EXPECT_EQ(Vo2("--help", "C.UTF-8").out.find("Aufruf"), std::string::npos);
}

}  // namespace
