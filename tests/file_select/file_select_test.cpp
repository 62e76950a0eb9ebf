#include "framework/core/file_select.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <string>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "platform/cp437.h"
#include "platform/locale_names.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// A file of size bytes whose modification time is the given local time.
void MakeFile(const std::string& name, std::size_t size, int year = 2024, int month = 3, int day = 5,
              int hour = 7, int minute = 9) {
  testing_support::WriteFile(name, std::string(size, 'x'));
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  utimbuf times{};
  times.actime = times.modtime = std::mktime(&tm);
  ASSERT_EQ(utime(name.c_str(), &times), 0);
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::string TwoDigitName(int i) { return "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".VO2"; }

class FileSelectTest : public FrameworkTest {
 protected:
  testing_support::TempDir dir;
  std::string fileName = "unchanged";
  std::int16_t code = 99;

  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
  }
  void Run(const std::string& mask = "*.VO2") { Fileselectbox(mask, fileName, "Vokabeln laden:", code); }
  // The attribute SetColor gives a colour role.
  std::uint8_t RoleAttr(int role) {
    SetColor(role);
    return gDisplay.attr;
  }
  // The row (7..16) that shows the current entry, or -1.
  int HighlightedRow() {
    const std::uint8_t current = RoleAttr(13);
    for (int r = 7; r <= 16; ++r)
      if (console.AttrAt(r, 19) == current) return r;
    return -1;
  }
};

TEST(FileSelectEntryTextTest, ColumnsOfAnEntry) {
  struct Case {
    platform::DirEntry file;
    std::string text;
  } cases[] = {
      {{"LEKTION1.VO2", 1234, 2024, 3, 5, 7, 9}, "LEKTION1.VO2  05.03.2024 07:09      1234"},
      {{"A.VO2", 0, 1999, 12, 31, 23, 59}, "A.VO2         31.12.1999 23:59          "},
      {{"BIG.VO2", 99999999, 2001, 1, 2, 0, 0}, "BIG.VO2       02.01.2001 00:00  99999999"},
      {{"HUGE.VO2", 100000000, 2001, 1, 2, 0, 0}, "HUGE.VO2      02.01.2001 00:00          "},
      {{"A_VERY_LONG_NAME.VO2", 5, 2020, 6, 7, 8, 5}, "A_VE~AME.VO2  07.06.2020 08:05         5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileSelectEntryText(c.file), c.text) << c.file.name;
    EXPECT_EQ(FileSelectEntryText(c.file).size(), 40u);
  }
}

TEST_F(FileSelectTest, ListsMatchingRegularFilesSortedWithFrame) {
  MakeFile("lektion.vo2", 1234);
  MakeFile("AB.VO2", 0, 2023, 11, 30, 18, 45);
  MakeFile("A.VO2", 70);
  MakeFile("notes.txt", 10);
  MakeFile(".hidden.VO2", 10);
  ASSERT_EQ(mkdir("DIR.VO2", 0755), 0);
  console.Key(key::Esc);
  Run();

  EXPECT_EQ(code, 27);
  EXPECT_EQ(fileName, "");
  EXPECT_EQ(At(4, 18, 42), "┌" + Repeat("─", 40) + "┐");
  EXPECT_EQ(At(5, 18, 42), "│*.VO2" + std::string(35, ' ') + "│");
  EXPECT_EQ(At(6, 18, 1), "├");
  EXPECT_EQ(At(6, 59, 1), "┤");
  EXPECT_EQ(At(17, 18, 1), "└");
  EXPECT_EQ(At(17, 59, 1), "┘");
  EXPECT_EQ(At(7, 18, 1), "│");
  EXPECT_EQ(At(16, 59, 1), "│");
  // Sorted by the whole text: A.VO2 before AB.VO2 (the blank sorts before B).
  EXPECT_EQ(At(7, 19, 40), "A.VO2         05.03.2024 07:09        70") << Screen();
  EXPECT_EQ(At(8, 19, 40), "AB.VO2        30.11.2023 18:45          ");
  EXPECT_EQ(At(9, 19, 40), "lektion.vo2   05.03.2024 07:09      1234");
  EXPECT_EQ(At(10, 19, 40), std::string(40, ' '));
  EXPECT_EQ(console.AttrAt(7, 19), RoleAttr(13));
  EXPECT_EQ(console.AttrAt(8, 19), RoleAttr(7));
}

TEST_F(FileSelectTest, KeysMoveWithinTheList) {
  MakeFile("A.VO2", 1);
  MakeFile("B.VO2", 1);
  MakeFile("C.VO2", 1);
  struct Case {
    std::vector<int> extended;  // scan codes before ENTER
    std::string chosen;
  } cases[] = {
      {{}, "A.VO2"},
      {{key::PgDn}, "C.VO2"},
      {{key::Up}, "A.VO2"},
      {{key::Down}, "B.VO2"},
      {{key::Down, key::Down, key::Down}, "C.VO2"},
      {{key::End, key::Up}, "B.VO2"},
      {{key::End, key::Home}, "A.VO2"},
      {{key::End, key::PgUp}, "A.VO2"},
      {{key::Down, key::F1}, "B.VO2"},
  };
  for (const Case& c : cases) {
    for (int scan : c.extended) console.Extended(scan);
    console.Type("x");  // ordinary keys only redraw
    console.Key(key::Enter);
    Run();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fileName, c.chosen) << c.extended.size();
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(FileSelectTest, ScrollsWithTheCurrentEntryOnTheSixthRow) {
  for (int i = 1; i <= 30; ++i) MakeFile(TwoDigitName(i), static_cast<std::size_t>(i));
  // Entry 3: the list still starts at entry 1.
  console.Extended(key::Down);
  console.Extended(key::Down);
  console.Key(key::Esc);
  Run();
  EXPECT_EQ(At(7, 19, 7), "F01.VO2");
  EXPECT_EQ(HighlightedRow(), 9);

  // Entry 20: entries 15 to 24, entry 20 on row 12.
  console.Extended(key::PgDn);
  console.Extended(key::PgDn);
  for (int i = 0; i < 3; ++i) console.Extended(key::Up);
  console.Extended(key::Down);
  console.Extended(key::Down);
  console.Key(key::Esc);
  Run();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(At(7 + i, 19, 7), TwoDigitName(15 + i)) << Screen();
  EXPECT_EQ(HighlightedRow(), 12);

  // The last entry: the rows below it are empty.
  console.Extended(key::End);
  console.Key(key::Enter);
  Run();
  EXPECT_EQ(fileName, "F30.VO2");
  EXPECT_EQ(At(7, 19, 7), "F25.VO2");
  EXPECT_EQ(HighlightedRow(), 12);
  EXPECT_EQ(At(13, 19, 40), std::string(40, ' '));
}

TEST_F(FileSelectTest, HandsBackTheWholeRealName) {
  MakeFile("a_very_long_lesson_name.vo2", 3);
  console.Key(key::Enter);
  Run();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fileName, "a_very_long_lesson_name.vo2");
  EXPECT_EQ(At(7, 19, 14), "a_ve~ame.vo2  ");
}

// Names alike at the start differ at their end, which a long name keeps.
TEST(FileSelectEntryTextTest, LongNamesShowStartTildeAndEnd) {
  const std::pair<std::string, std::string> cases[] = {
      {"Vokabeln-Teil-1.vo2", "Voka~l-1.vo2"},
      {"Vokabeln-Teil-2.vo2", "Voka~l-2.vo2"},
      {"LEKTION12345", "LEKTION12345"},        // 12 columns: as it is
      {"ABCDEFGHI.VO2", "ABCD~GHI.VO2"},
      {"Vokabelliste-zwei", "Vokabe~-zwei"},   // no extension
      {"notes.backup-2024", "notes.~-2024"},   // a long extension is part of the name
      {"lektion.kapitel.vo2", "lekt~tel.vo2"},
  };
  for (const auto& [name, shown] : cases) {
    platform::DirEntry file{name, 1, 2024, 1, 2, 3, 4};
    EXPECT_EQ(FileSelectEntryText(file).substr(0, 14), shown + std::string(14 - shown.size(), ' ')) << name;
  }
}

// Three names that the usual rule shows all as "Voka~l-1.vo2": each keeps
// the part where it parts from the others, and ENTER still gives its own name.
TEST_F(FileSelectTest, NamesThatWouldLookAlikeKeepWhatTellsThemApart) {
  MakeFile("Vokabeln-Teil-1.vo2", 1);
  MakeFile("Vokabeln-Spiel-1.vo2", 2);
  MakeFile("Vokabeln-Kapitel-1.vo2", 3);
  MakeFile("Vokabeln-Band-1.vo2", 4);  // looks like no other
  console.Extended(key::Down);
  console.Key(key::Enter);
  Run();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(At(7, 19, 14), "Voka~d-1.vo2  ") << Screen();
  EXPECT_EQ(At(8, 19, 14), "Vok~Kap~.vo2  ");
  EXPECT_EQ(At(9, 19, 14), "Vok~Spi~.vo2  ");
  EXPECT_EQ(At(10, 19, 14), "V~Teil-1.vo2  ");
  EXPECT_EQ(fileName, "Vokabeln-Kapitel-1.vo2");
}

TEST(FileSelectNamesTest, OnlyNamesThatWouldLookAlikeChange) {
  const std::vector<std::string> names = {"Lektion-01-Englisch.vo2",
                                          "Lektion-02-Englisch.vo2",
                                          "Lektion-03-Englisch.vo2",
                                          "Lektion-1-Englisch.vo2",
                                          "LEKTION1.VO2",
                                          "Lektion-10-Englisch.VO2"};
  EXPECT_EQ(FileSelectNames(names),
            (std::vector<std::string>{"Lek~01-~.vo2", "Lek~02-~.vo2", "Lek~03-~.vo2", "Lek~1-E~.vo2",
                                      "LEKTION1.VO2", "Lekt~sch.VO2"}));
}

// In a Latin-1 locale the names on disk are Latin-1 bytes: such a name is
// listed and handed back in the code page, and opens the file it names; a
// name in UTF-8 bytes is no name there.
TEST_F(FileSelectTest, NamesOnDiskFollowTheLocalesCodeSet) {
  struct NameCodeSetFor {
    explicit NameCodeSetFor(platform::CodeSet set) { platform::SetNameCodeSet(set); }
    ~NameCodeSetFor() { platform::SetNameCodeSet(platform::CodeSet::kUtf8); }
  } latin1(platform::CodeSet::kLatin1);
  MakeFile("L\xE4nder.VO2", 5);
  MakeFile("Caf\xC3\xA9.VO2", 6);
  console.Key(key::Enter);
  Run();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(At(7, 19, 14), "Länder.VO2    ") << Screen();
  EXPECT_EQ(At(8, 19, 1), " ");
  EXPECT_EQ(fileName, "L\x84nder.VO2");
  EXPECT_EQ(platform::DiskPath("l\x84NDER.vo2"), "L\xE4nder.VO2");
  EXPECT_TRUE(FileExists("l\x84nder.vo2"));
  EXPECT_EQ(platform::NewFilePath("\x9A"
                                  "bung.vo2"),
            "\xDC"
            "BUNG.VO2");
}

TEST_F(FileSelectTest, NoMatchingFileIsReported) {
  MakeFile("notes.txt", 3);
  console.Type("x");
  Run();
  EXPECT_EQ(code, -1);
  EXPECT_EQ(fileName, "");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(Screen().find("Vokabeln laden:"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("Keine Datei gefunden!"), std::string::npos);
  EXPECT_NE(Screen().find("Bitte Taste drücken."), std::string::npos);
}

TEST_F(FileSelectTest, ListBlockIsBookedOnlyDuringTheCall) {
  MakeFile("A.VO2", 1);
  const std::int64_t before = console.Memory().Taken();
  console.Key(key::Esc);
  Run();
  EXPECT_EQ(console.Memory().Taken(), before);
  // A script that runs dry inside the box still gives the block back.
  EXPECT_THROW(Run(), platform::ScriptExhausted);
  EXPECT_EQ(console.Memory().Taken(), before);
}

TEST_F(FileSelectTest, TooLittleMemoryShowsAMessageWithoutWaiting) {
  MakeFile("A.VO2", 1);
  console.Memory().SetBudget(console.Memory().Taken() + 20499);
  Run();
  EXPECT_EQ(code, -1);
  EXPECT_EQ(fileName, "");
  EXPECT_EQ(At(12, 27, 28), "Nicht genug freier Speicher!") << Screen();
}

// Only the first files found fit: 1000, or 500 when memory is short. End and
// then capacity - 1 times Up lands on the first entry exactly when no more than
// capacity entries are listed.
TEST_F(FileSelectTest, ListHoldsAtMostItsCapacity) {
  struct Case {
    std::int64_t freeBytes;
    int capacity;
  } cases[] = {{41000, 1000}, {40999, 500}, {20500, 500}};
  for (int i = 1; i <= 1001; ++i) MakeFile("L" + std::to_string(i) + ".VO2", 1);
  for (const Case& c : cases) {
    console.Memory().SetBudget(console.Memory().Taken() + c.freeBytes);
    console.Extended(key::End);
    for (int i = 1; i < c.capacity; ++i) console.Extended(key::Up);
    console.Key(key::Esc);
    Run();
    EXPECT_EQ(code, 27);
    EXPECT_EQ(HighlightedRow(), 7) << c.freeBytes;
    // One Up fewer would leave the current entry on the second row.
    console.Extended(key::End);
    for (int i = 1; i < c.capacity - 1; ++i) console.Extended(key::Up);
    console.Key(key::Esc);
    Run();
    EXPECT_EQ(HighlightedRow(), 8) << c.freeBytes;
  }
}

}  // namespace
