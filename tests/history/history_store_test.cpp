#include "app/history/history_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/history/history_figures.h"
#include "platform/cp437.h"
#include "tests/history/history_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

using history::LessonHistory;
using history::LoadStatus;
using history::SavedPair;
using history::Seconds;
using history_test::Answer;
using history_test::At;
using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;

TEST(HistoryFileNameTest, TheExtensionBecomesVohInTheLessonsCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"ALLTAG.VO2", "ALLTAG.VOH"}, {"liste.vo2", "liste.voh"},         {"Liste.Vo2", "Liste.VOH"},
      {"a.b.vo2", "a.b.voh"},       {"dir.x/LISTE", "dir.x/LISTE.VOH"}, {"LISTE", "LISTE.VOH"},
  };
  for (const auto& [lesson, file] : cases) EXPECT_EQ(history::HistoryFileName(lesson), file) << lesson;
}

// A lesson of three pairs learnt a little, with settings of its own.
class HistoryStoreTest : public ::testing::Test {
 protected:
  HistoryStoreTest() {
    history::Settings s;
    s.intervalDays = {2, 5, 10, 30};
    s.newPairsPerDay = 7;
    s.options["sprache1.tippfehler"] = "ja";
    h.SetSettings(s);
    for (int i = 0; i < 3; ++i) entries.push_back({h.NewPairId(), "Wort" + std::to_string(i) + "\\word"});
    entries[2].meanings =
        "Stra\xE1"
        "e\\street";  // CP437 bytes stay as they are
    history::AnswerEvent e = Answer(At("2026-06-10T08:00Z"), entries[0].id, 1, 2, 3);
    e.practice = history::Practice::kChoice;
    e.attempts = 2;
    e.milliseconds = 4321;
    h.Record(e);
    h.Record(Answer(At("2026-06-10T08:01Z"), entries[1].id, 2, 2, 1, history::Outcome::kPartlyWrong));
    h.Record(Answer(At("2026-06-10T08:02Z"), entries[2].id, 1, 3, 1, history::Outcome::kWrong));
  }

  history::LoadedHistory SaveAndLoad(const std::string& name = "ALLTAG.VOH") {
    const auto saved = history::SaveHistory(name, h, entries, false);
    EXPECT_TRUE(saved.written) << saved.message;
    return history::LoadHistory(name);
  }

  testing_support::TempDir dir;
  LessonHistory h;
  std::vector<SavedPair> entries;
};

TEST_F(HistoryStoreTest, AHistoryComesBackAsItWasSaved) {
  const auto loaded = SaveAndLoad();
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.message;
  EXPECT_TRUE(loaded.message.empty());
  EXPECT_EQ(loaded.history.settings(), h.settings());
  EXPECT_EQ(loaded.history.events(), h.events());
  EXPECT_EQ(loaded.pairs, entries);
  EXPECT_EQ(loaded.history.nextId(), 4);
  EXPECT_EQ(loaded.history.Summary(entries[1].id, 2).misses, 1);
}

// The file is written from the stored one plus the answers since; ids of
// deleted pairs are never given out again.
TEST_F(HistoryStoreTest, ALaterSaveAddsTheNewAnswersToTheStoredOnes) {
  auto first = SaveAndLoad();
  ASSERT_EQ(first.status, LoadStatus::kLoaded);
  LessonHistory& again = first.history;
  entries.pop_back();  // the third pair is deleted
  again.Record(Answer(At("2026-06-11T09:00Z"), entries[0].id, 2, 2, 3));
  EXPECT_EQ(again.unsaved().size(), 1u);
  ASSERT_TRUE(history::SaveHistory("ALLTAG.VOH", again, entries, false).written);
  EXPECT_TRUE(again.unsaved().empty());
  const auto second = history::LoadHistory("alltag.voh");  // found without regard to case
  ASSERT_EQ(second.status, LoadStatus::kLoaded) << second.message;
  EXPECT_EQ(second.history.events().size(), 4u);
  EXPECT_EQ(second.history.events(), again.events());
  EXPECT_EQ(second.pairs, entries);
  LessonHistory next = second.history;
  EXPECT_EQ(next.NewPairId(), 4);
}

TEST_F(HistoryStoreTest, AMissingFileIsAnEmptyHistoryWithoutAMessage) {
  const auto loaded = history::LoadHistory("NEU.VOH");
  EXPECT_EQ(loaded.status, LoadStatus::kMissing);
  EXPECT_TRUE(loaded.message.empty());
  EXPECT_TRUE(loaded.history.events().empty());
  EXPECT_FALSE(loaded.KeepAsideOnSave());
}

// A new file gets the name as given: a lesson in small letters has its history
// in small letters too.
TEST_F(HistoryStoreTest, ANewFileKeepsTheCaseOfItsName) {
  ASSERT_TRUE(history::SaveHistory("liste.voh", h, entries, false).written);
  EXPECT_TRUE(PathExists("liste.voh"));
  EXPECT_FALSE(PathExists("LISTE.VOH"));
}

// A save that fails on the way (here: a disk that takes no more bytes) leaves
// the old history as it was, and the answers count as unsaved still.
TEST_F(HistoryStoreTest, AFailedSaveLeavesTheOldHistoryWhole) {
  auto loaded = SaveAndLoad();
  const std::string before = ReadFile("ALLTAG.VOH");
  for (int i = 0; i < 2000; ++i)
    loaded.history.Record(Answer(At("2026-06-11T00:00Z") + i, entries[0].id, 1, 2, 3));
  history::SaveResult saved;
  {
    testing_support::FileSizeLimit limit(before.size() + 100);
    saved = history::SaveHistory("ALLTAG.VOH", loaded.history, entries, false);
  }
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(ReadFile("ALLTAG.VOH"), before);
  EXPECT_EQ(loaded.history.unsaved().size(), 2000u);
  EXPECT_TRUE(history::SaveHistory("ALLTAG.VOH", loaded.history, entries, false).written);
  EXPECT_EQ(history::LoadHistory("ALLTAG.VOH").history.events().size(), 2003u);
}

// The earliest and the latest moment a KVTML date can give (vo2 writes them
// into a history) are times of a usable file.
TEST_F(HistoryStoreTest, AnswersAtTheEndsOfTheImportedDatesComeBack) {
  for (const char* date : {"0000-01-01T00:00+99:99", "9999-12-31T23:59:60-99:99"})
    h.Record(Answer(At(date), entries[0].id, 1, 2, 2));
  const auto loaded = SaveAndLoad();
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << platform::Cp437ToUtf8(loaded.message);
  EXPECT_EQ(loaded.history.events(), h.events());
}

// A database of some other program, made with SQLite itself.
std::string OtherDatabase(const char* sql) {
  const std::string path = "other.db";
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  std::string bytes = ReadFile(path);
  std::filesystem::remove(path);
  return bytes;
}

struct BadFile {
  const char* what;
  LoadStatus status;
  const char* reason;  // UTF-8, in the message
  bool keptAside;
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }

class BadFileTest : public HistoryStoreTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  // The bytes of the case, made from a good file where it needs one.
  std::string Bytes(const std::string& what) {
    if (what == "empty") return "";
    if (what == "text") return "Vokabeln\r\nlernen\r\n";
    if (what == "another program's database")
      return OtherDatabase("CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES ('x');");
    if (what == "our tables without our id")
      return OtherDatabase(
          "CREATE TABLE settings(name, value); CREATE TABLE pairs(position, pair_id, meanings);"
          "CREATE TABLE events(time, pair_id, direction, box_before, box_after, outcome, practice, attempts,"
          " milliseconds);");
    if (what == "our id, a newer schema")
      return OtherDatabase("PRAGMA application_id=1448036401; PRAGMA user_version=2; CREATE TABLE t(x);");
    if (what == "our id, no tables")
      return OtherDatabase("PRAGMA application_id=1448036401; PRAGMA user_version=1; CREATE TABLE t(x);");
    if (what == "a view in place of a table")
      return OtherDatabase(
          "PRAGMA application_id=1448036401; PRAGMA user_version=1;"
          "CREATE VIEW settings(name, value) AS SELECT 'next_pair_id', 1; CREATE TABLE pairs(position, "
          "pair_id, meanings);"
          "CREATE TABLE events(time, pair_id, direction, box_before, box_after, outcome, practice, attempts,"
          " milliseconds);");
    if (what == "a value out of range") {
      WriteFile("other.db", GoodFile());
      return OtherDatabase("UPDATE events SET direction = 3 WHERE rowid = 2;");
    }
    if (what == "a time beyond any date") {
      WriteFile("other.db", GoodFile());
      return OtherDatabase("UPDATE events SET time = 4000000000000000000 WHERE rowid = 2;");
    }
    if (what == "a next id at the end of the range") {
      WriteFile("other.db", GoodFile());
      return OtherDatabase("UPDATE settings SET value = 9223372036854775807 WHERE name = 'next_pair_id';");
    }
    std::string good = GoodFile();
    if (what == "truncated") return good.substr(0, good.size() / 2);
    if (what == "a damaged page") {
      const std::size_t page = 4096;
      return good.replace(good.size() / page / 2 * page, page, page, '\xFF');
    }
    ADD_FAILURE() << what;
    return {};
  }
  // A history of many answers, so that it spans many pages.
  std::string GoodFile() {
    for (int i = 0; i < 3000; ++i) h.Record(Answer(At("2026-06-01T00:00Z") + i, entries[i % 3].id, 1, 2, 3));
    history::SaveHistory("good.voh", h, entries, false);
    std::string bytes = ReadFile("good.voh");
    std::filesystem::remove("good.voh");
    return bytes;
  }
};

TEST_P(BadFileTest, LoadsAsAnEmptyHistoryWithAMessageAndIsKeptAsideOnTheNextSave) {
  const BadFile& c = GetParam();
  const std::string bytes = Bytes(c.what);
  WriteFile("ALLTAG.VOH", bytes);
  const auto loaded = history::LoadHistory("ALLTAG.VOH");
  EXPECT_EQ(loaded.status, c.status);
  EXPECT_TRUE(loaded.history.events().empty());
  EXPECT_TRUE(loaded.pairs.empty());
  const std::string message = platform::Cp437ToUtf8(loaded.message);
  EXPECT_NE(message.find("ALLTAG.VOH"), std::string::npos) << message;
  EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  EXPECT_EQ(loaded.KeepAsideOnSave(), c.keptAside);
  EXPECT_EQ(ReadFile("ALLTAG.VOH"), bytes);  // reading changed nothing

  // The next save: the new history, and the old file beside it untouched.
  const auto saved = history::SaveHistory("ALLTAG.VOH", h, entries, loaded.KeepAsideOnSave());
  ASSERT_TRUE(saved.written) << platform::Cp437ToUtf8(saved.message);
  EXPECT_EQ(history::LoadHistory("ALLTAG.VOH").history.events(), h.events());
  EXPECT_EQ(PathExists("ALLTAG.VOH~"), c.keptAside);
  if (c.keptAside) {
    EXPECT_EQ(ReadFile("ALLTAG.VOH~"), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFile{"empty", LoadStatus::kEmpty, "ist leer", false},
        BadFile{"text", LoadStatus::kForeign, "keine Datei dieses Programms", true},
        BadFile{"another program's database", LoadStatus::kForeign, "keine Datei dieses Programms", true},
        BadFile{"our tables without our id", LoadStatus::kForeign, "keine Datei dieses Programms", true},
        BadFile{"our id, a newer schema", LoadStatus::kNewer, "neueren Programmversion", true},
        BadFile{"our id, no tables", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"a view in place of a table", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"a value out of range", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"a time beyond any date", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"a next id at the end of the range", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"truncated", LoadStatus::kDamaged, "beschädigt", true},
        BadFile{"a damaged page", LoadStatus::kDamaged, "beschädigt", true}),
    testing_support::CaseName());

// Even when the loader was not asked (a "save as" onto a name that holds some
// other file), a file that is not a history of ours is never written over.
TEST_F(HistoryStoreTest, AForeignFileUnderTheNameIsKeptAsideEvenUnasked) {
  WriteFile("ALLTAG.VOH", "fremd");
  ASSERT_TRUE(history::SaveHistory("ALLTAG.VOH", h, entries, false).written);
  EXPECT_EQ(ReadFile("ALLTAG.VOH~"), "fremd");
  EXPECT_EQ(history::LoadHistory("ALLTAG.VOH").status, LoadStatus::kLoaded);
}

TEST_F(HistoryStoreTest, AFolderUnderTheNameIsUnreadableAndStaysAsItIs) {
  std::filesystem::create_directory("ALLTAG.VOH");
  const auto loaded = history::LoadHistory("ALLTAG.VOH");
  EXPECT_EQ(loaded.status, LoadStatus::kUnreadable);
  EXPECT_NE(platform::Cp437ToUtf8(loaded.message).find("kein Lesezugriff"), std::string::npos);
  const auto saved = history::SaveHistory("ALLTAG.VOH", h, entries, loaded.KeepAsideOnSave());
  EXPECT_FALSE(saved.written);
  EXPECT_NE(platform::Cp437ToUtf8(saved.message).find("nicht als ALLTAG.VOH~ aufgehoben"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory("ALLTAG.VOH"));
}

// Root may read and write anything, so these run as nobody in a child process.
// The folder belongs to root: nobody may enter it but not write in it.
class NobodyTest : public HistoryStoreTest {
 protected:
  static constexpr uid_t kNobody = 65534;
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(chmod(".", 0755), 0);
  }
  // Runs the step as nobody; its exit code is the step's result.
  template <class Step>
  int AsNobody(Step step) {
    const pid_t child = fork();
    if (child == 0) {
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(100);
      std::_Exit(step());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(NobodyTest, AReadOnlyFileLoadsAndIsNotWrittenOver) {
  ASSERT_TRUE(history::SaveHistory("ALLTAG.VOH", h, entries, false).written);
  const std::string before = ReadFile("ALLTAG.VOH");
  ASSERT_EQ(chmod("ALLTAG.VOH", 0644), 0);
  const int result = AsNobody([this] {
    auto loaded = history::LoadHistory("ALLTAG.VOH");
    if (loaded.status != LoadStatus::kLoaded || loaded.history.events().size() != 3) return 1;
    loaded.history.Record(Answer(At("2026-06-12T08:00Z"), entries[0].id, 1, 3, 4));
    const auto saved = history::SaveHistory("ALLTAG.VOH", loaded.history, entries, false);
    const bool told = platform::Cp437ToUtf8(saved.message) ==
                      "Der Lernverlauf ALLTAG.VOH konnte nicht gespeichert werden.";
    return !saved.written && told ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFile("ALLTAG.VOH"), before);
}

TEST_F(NobodyTest, AnUnreadableFileIsNeitherReadNorWrittenOver) {
  WriteFile("ALLTAG.VOH", "geheim");
  ASSERT_EQ(chmod("ALLTAG.VOH", 0600), 0);
  const int result = AsNobody([this] {
    const auto loaded = history::LoadHistory("ALLTAG.VOH");
    if (loaded.status != LoadStatus::kUnreadable || !loaded.KeepAsideOnSave()) return 1;
    return history::SaveHistory("ALLTAG.VOH", h, entries, true).written ? 2 : 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFile("ALLTAG.VOH"), "geheim");
  EXPECT_FALSE(PathExists("ALLTAG.VOH~"));
}

// A writable history in a folder nobody may write: it is written in place; a
// damaged one there cannot be kept aside, so it is not written over.
TEST_F(NobodyTest, InAFolderThatMayNotBeWrittenNothingIsLost) {
  ASSERT_TRUE(history::SaveHistory("ALLTAG.VOH", h, entries, false).written);
  WriteFile("KAPUTT.VOH", "SQLite format 3");
  ASSERT_EQ(chown("ALLTAG.VOH", kNobody, kNobody), 0);
  ASSERT_EQ(chown("KAPUTT.VOH", kNobody, kNobody), 0);
  const int result = AsNobody([this] {
    auto loaded = history::LoadHistory("ALLTAG.VOH");
    loaded.history.Record(Answer(At("2026-06-12T08:00Z"), entries[0].id, 1, 3, 4));
    if (!history::SaveHistory("ALLTAG.VOH", loaded.history, entries, false).written) return 1;
    const auto damaged = history::LoadHistory("KAPUTT.VOH");
    if (damaged.status != LoadStatus::kDamaged) return 2;
    return history::SaveHistory("KAPUTT.VOH", h, entries, true).written ? 3 : 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(history::LoadHistory("ALLTAG.VOH").history.events().size(), 4u);
  EXPECT_EQ(ReadFile("KAPUTT.VOH"), "SQLite format 3");
}

// The lesson store moves each entry's id along when it sorts, edits and
// deletes; the saved positions then give every pair its own history back.
TEST_F(HistoryStoreTest, IdentitiesFollowThePairsThroughSortEditAndDelete) {
  SavedPair twin = entries[0];
  twin.id = h.NewPairId();  // same text, another pair
  entries.push_back(twin);
  h.Record(Answer(At("2026-06-10T09:00Z"), twin.id, 1, 2, 1, history::Outcome::kWrong));
  h.Record(Answer(At("2026-06-10T09:01Z"), twin.id, 1, 1, 1, history::Outcome::kWrong));
  const SavedPair deleted = entries[1];
  // Sorted (the twin first), the first pair's spelling corrected, one deleted.
  std::vector<SavedPair> lesson{entries[3], entries[2], entries[0]};
  lesson[2].meanings = "Wort0\\word!";
  const auto saved = history::SaveHistory("ALLTAG.VOH", h, lesson, false);
  ASSERT_TRUE(saved.written);

  auto loaded = history::LoadHistory("ALLTAG.VOH");
  std::vector<std::string> texts;
  for (const auto& p : lesson) texts.push_back(p.meanings);
  const auto match = history::MatchPairs(loaded.pairs, texts, loaded.history);
  EXPECT_TRUE(match.Exact());
  ASSERT_EQ(match.ids, (std::vector<history::PairId>{twin.id, entries[2].id, entries[0].id}));

  std::vector<history::PairState> pairs;
  for (auto id : match.ids) pairs.push_back({id, {2, 2}});
  const auto missed = history::MostMissed(pairs, loaded.history, 5);
  ASSERT_EQ(missed.size(), 2u);
  EXPECT_EQ(missed[0].position, 0);  // the twin, not the pair of the same text
  EXPECT_EQ(missed[0].misses, 2);
  EXPECT_EQ(missed[1].position, 1);
  // The deleted pair's answer stays in the day's total.
  const history::Day day = history_test::DayOfDate("2026-06-10");
  const auto perDay = history::AnswersPerDay(loaded.history, history::LocalDays::Fixed(0), day, day);
  EXPECT_EQ(perDay[0].right + perDay[0].missed, 5);
  EXPECT_EQ(loaded.history.Summary(deleted.id, 2).answers, 1);
}

}  // namespace
