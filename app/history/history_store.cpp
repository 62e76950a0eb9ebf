#include "app/history/history_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plain_files.h"

namespace history {

namespace {

// "VOH1" in the header's application id; the schema version in user_version.
constexpr std::int32_t kApplicationId = 0x564F4831;
constexpr std::int32_t kSchemaVersion = 1;
constexpr std::size_t kHeaderSize = 100;
// A history file is read whole; a larger one is not read, and not kept aside
// by a copy either, so it stays where it is.
constexpr std::size_t kLargestFile = std::size_t{1} << 30;

constexpr int kLargestInterval = 9999;
// Far more than a lesson can use, and far enough from the end of the range
// that counting on from a file's next id cannot overflow.
constexpr std::int64_t kLargestId = std::int64_t{1} << 53;
constexpr int kLargestNewPerDay = 100000;
// Answers lie between the years 0000 and 9999, the dates a KVTML file can
// give, with a week to spare for any offset. The report's figures walk every
// day from the first answer to the last, which a time far beyond never ends.
constexpr Seconds kEarliestTime = -62167219200 - 7 * 86400;  // 0000-01-01 less a week
constexpr Seconds kLatestTime = 253402300800 + 7 * 86400;    // 10000-01-01 and a week

const char* const kIntervalNames[4] = {"interval_box2", "interval_box3", "interval_box4", "interval_box5"};
constexpr const char* kNewPerDayName = "new_pairs_per_day";
constexpr const char* kNextIdName = "next_pair_id";

constexpr const char* kSchema =
    "CREATE TABLE settings(name TEXT PRIMARY KEY, value NOT NULL);"
    "CREATE TABLE pairs(position INTEGER PRIMARY KEY, pair_id INTEGER NOT NULL, meanings BLOB NOT NULL);"
    "CREATE TABLE events(time INTEGER NOT NULL, pair_id INTEGER NOT NULL, direction INTEGER NOT NULL,"
    " box_before INTEGER NOT NULL, box_after INTEGER NOT NULL, outcome INTEGER NOT NULL,"
    " practice INTEGER NOT NULL, attempts INTEGER NOT NULL, milliseconds INTEGER NOT NULL);";

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Anything that makes a file unusable while it is read or built.
struct StoreError {
  LoadStatus status;
};

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    throw StoreError{LoadStatus::kDamaged};
  }
  return Statement(s);
}

void Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreError{LoadStatus::kDamaged};
}

// One step of a query: true with a row, false at its end.
bool Step(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw StoreError{LoadStatus::kDamaged};
}

// The range is what matters: a value stored as text or a real number in a
// file of ours is read as the integer it gives.
std::int64_t IntColumn(sqlite3_stmt* s, int column, std::int64_t low, std::int64_t high) {
  const std::int64_t v = sqlite3_column_int64(s, column);
  if (v < low || v > high) throw StoreError{LoadStatus::kDamaged};
  return v;
}

std::string BytesColumn(sqlite3_stmt* s, int column) {
  const void* p = sqlite3_column_blob(s, column);
  const int n = sqlite3_column_bytes(s, column);
  return p == nullptr ? std::string() : std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
}

std::int32_t BigEndian32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return static_cast<std::int32_t>(v);
}

// What the first bytes say about a file: nothing when it may be ours.
std::optional<LoadStatus> JudgeHeader(std::string_view header) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  if (header.empty()) return LoadStatus::kEmpty;
  if (header.substr(0, kMagic.size()) != kMagic.substr(0, std::min(header.size(), kMagic.size())))
    return LoadStatus::kForeign;
  if (header.size() < kHeaderSize) return LoadStatus::kDamaged;
  if (BigEndian32(header, 68) != kApplicationId) return LoadStatus::kForeign;
  const std::int32_t version = BigEndian32(header, 60);
  if (version > kSchemaVersion) return LoadStatus::kNewer;
  if (version != kSchemaVersion) return LoadStatus::kForeign;
  return std::nullopt;
}

// Turns off everything a file could use against its reader: extensions,
// triggers and views, functions called from the schema, writes to the schema.
void Distrust(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  Execute(db, "PRAGMA trusted_schema=OFF; PRAGMA cell_size_check=ON;");
}

// A connection to a database held in memory: the file's bytes, never the file
// itself, so nothing is locked, journalled or written beside it. writable
// works on a copy; otherwise image must outlive the connection.
Db OpenImage(const std::string& image, bool writable) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) throw StoreError{LoadStatus::kUnreadable};
  Distrust(raw);
  if (image.empty()) return db;
  const auto size = static_cast<sqlite3_int64>(image.size());
  unsigned char* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(image.data()));
  unsigned flags = SQLITE_DESERIALIZE_READONLY;
  if (writable) {
    bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (bytes == nullptr) throw StoreError{LoadStatus::kUnreadable};
    std::copy(image.begin(), image.end(), bytes);
    flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
  }
  if (sqlite3_deserialize(raw, "main", bytes, size, size, flags) != SQLITE_OK)
    throw StoreError{LoadStatus::kDamaged};
  return db;
}

std::int64_t PragmaValue(sqlite3* db, const char* sql) {
  Statement s = Prepare(db, sql);
  if (!Step(s.get())) throw StoreError{LoadStatus::kDamaged};
  return sqlite3_column_int64(s.get(), 0);
}

LessonHistory ReadTables(sqlite3* db, std::vector<SavedPair>& pairs) {
  // The header said so; the connection must agree before any table is read.
  if (PragmaValue(db, "PRAGMA application_id") != kApplicationId) throw StoreError{LoadStatus::kForeign};
  if (PragmaValue(db, "PRAGMA user_version") != kSchemaVersion) throw StoreError{LoadStatus::kForeign};

  Settings settings;
  PairId nextId = 1;
  Statement s = Prepare(db, "SELECT name, value FROM settings");
  while (Step(s.get())) {
    const std::string name = BytesColumn(s.get(), 0);
    bool known = false;
    for (int b = 0; b < 4; ++b)
      if (name == kIntervalNames[b]) {
        settings.intervalDays[b] = static_cast<int>(IntColumn(s.get(), 1, 0, kLargestInterval));
        known = true;
      }
    if (name == kNewPerDayName) {
      settings.newPairsPerDay = static_cast<int>(IntColumn(s.get(), 1, 0, kLargestNewPerDay));
    } else if (name == kNextIdName) {
      nextId = IntColumn(s.get(), 1, 1, kLargestId);
    } else if (!known) {
      settings.options[name] = BytesColumn(s.get(), 1);
    }
  }

  std::unordered_set<PairId> ids;
  s = Prepare(db, "SELECT position, pair_id, meanings FROM pairs ORDER BY position");
  while (Step(s.get())) {
    const auto position = IntColumn(s.get(), 0, 0, INT64_MAX);
    if (position != static_cast<std::int64_t>(pairs.size())) throw StoreError{LoadStatus::kDamaged};
    SavedPair p{IntColumn(s.get(), 1, 1, kLargestId), BytesColumn(s.get(), 2)};
    if (!ids.insert(p.id).second) throw StoreError{LoadStatus::kDamaged};
    pairs.push_back(std::move(p));
  }

  std::vector<AnswerEvent> events;
  // A guess only: the rows are counted as they come.
  events.reserve(static_cast<std::size_t>(
      std::clamp<std::int64_t>(PragmaValue(db, "SELECT coalesce(max(rowid), 0) FROM events"), 0, 1 << 22)));
  s = Prepare(
      db,
      "SELECT time, pair_id, direction, box_before, box_after, outcome, practice, attempts, milliseconds"
      " FROM events ORDER BY rowid");
  while (Step(s.get())) {
    sqlite3_stmt* r = s.get();
    AnswerEvent e;
    e.time = IntColumn(r, 0, kEarliestTime, kLatestTime);
    e.pair = IntColumn(r, 1, 1, kLargestId);
    e.direction = static_cast<int>(IntColumn(r, 2, 1, 2));
    e.boxBefore = static_cast<int>(IntColumn(r, 3, 1, 5));
    e.boxAfter = static_cast<int>(IntColumn(r, 4, 1, 5));
    e.outcome = static_cast<Outcome>(IntColumn(r, 5, 1, 5));
    e.practice = static_cast<Practice>(IntColumn(r, 6, 1, 3));
    e.attempts = static_cast<int>(IntColumn(r, 7, 0, INT32_MAX));
    e.milliseconds = IntColumn(r, 8, 0, INT64_MAX);
    events.push_back(e);
  }
  return LessonHistory(std::move(settings), std::move(events), nextId);
}

std::string Why(LoadStatus status) {
  switch (status) {
    case LoadStatus::kUnreadable: return "kein Lesezugriff"_cp;
    case LoadStatus::kDamaged: return "beschädigt"_cp;
    case LoadStatus::kForeign: return "keine Datei dieses Programms"_cp;
    case LoadStatus::kNewer: return "von einer neueren Programmversion"_cp;
    default: return {};
  }
}

std::string LoadMessage(LoadStatus status, std::string_view name) {
  const std::string n(name);
  if (status == LoadStatus::kEmpty) return "Der Lernverlauf "_cp + n + " ist leer."_cp;
  return "Der Lernverlauf "_cp + n + " konnte nicht gelesen werden ("_cp + Why(status) +
         "). Beim nächsten Speichern wird er als "_cp + n + "~ aufgehoben."_cp;
}

// The whole content of a file, up to kLargestFile bytes.
std::optional<std::string> WholeFile(std::string_view name) {
  std::string bytes;
  for (std::size_t limit = std::size_t{1} << 20; limit <= kLargestFile; limit *= 4) {
    if (!platform::ReadFileStart(name, limit, bytes)) return std::nullopt;
    if (bytes.size() < limit) return bytes;
  }
  return std::nullopt;
}

void BindInt(sqlite3_stmt* s, int at, std::int64_t v) { sqlite3_bind_int64(s, at, v); }

void RunInsert(sqlite3_stmt* s) {
  if (sqlite3_step(s) != SQLITE_DONE) throw StoreError{LoadStatus::kDamaged};
  sqlite3_reset(s);
}

void BindBytes(sqlite3_stmt* s, int at, const std::string& bytes) {
  sqlite3_bind_blob(s, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void BindName(sqlite3_stmt* s, const std::string& name) {
  sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
}

// Many rows per statement: a step costs far more than a bound value.
constexpr int kEventsPerInsert = 100;

std::string EventInsert(std::size_t rows) {
  std::string sql = "INSERT INTO events VALUES ";
  for (std::size_t i = 0; i < rows; ++i) sql += i == 0 ? "(?,?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?,?)";
  return sql;
}

void InsertEvents(sqlite3* db, const std::vector<AnswerEvent>& events) {
  const std::size_t full = events.size() / kEventsPerInsert * kEventsPerInsert;
  Statement many = Prepare(db, EventInsert(kEventsPerInsert).c_str());
  Statement one = Prepare(db, EventInsert(1).c_str());
  for (std::size_t i = 0; i < events.size();) {
    sqlite3_stmt* r = i < full ? many.get() : one.get();
    const std::size_t rows = i < full ? kEventsPerInsert : 1;
    int at = 1;
    for (std::size_t k = 0; k < rows; ++k, ++i) {
      const AnswerEvent& e = events[i];
      for (std::int64_t v :
           {e.time, e.pair, std::int64_t{e.direction}, std::int64_t{e.boxBefore}, std::int64_t{e.boxAfter},
            std::int64_t{static_cast<int>(e.outcome)}, std::int64_t{static_cast<int>(e.practice)},
            std::int64_t{e.attempts}, e.milliseconds})
        BindInt(r, at++, v);
    }
    RunInsert(r);
  }
}

// The history file's new content: the stored file with the settings and the
// pairs written anew and the unsaved events added, in one transaction; a new
// database when nothing is stored.
std::optional<std::string> BuildImage(const LessonHistory& history, const std::vector<SavedPair>& entries) {
  try {
    Db db = OpenImage(history.stored(), true);
    sqlite3* raw = db.get();
    Execute(raw, "PRAGMA journal_mode=OFF");
    if (history.stored().empty()) {
      const std::string stamp = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
      Execute(raw, stamp.c_str());
      Execute(raw, kSchema);
    }
    Execute(raw, "BEGIN; DELETE FROM settings; DELETE FROM pairs;");
    Statement s = Prepare(raw, "INSERT INTO settings(name, value) VALUES (?1, ?2)");
    auto setting = [&](const std::string& name, std::int64_t value) {
      BindName(s.get(), name);
      BindInt(s.get(), 2, value);
      RunInsert(s.get());
    };
    const Settings& settings = history.settings();
    for (int b = 0; b < 4; ++b) setting(kIntervalNames[b], settings.intervalDays[b]);
    setting(kNewPerDayName, settings.newPairsPerDay);
    setting(kNextIdName, history.nextId());
    for (const auto& [name, value] : settings.options) {
      BindName(s.get(), name);
      BindBytes(s.get(), 2, value);
      RunInsert(s.get());
    }
    s = Prepare(raw, "INSERT INTO pairs(position, pair_id, meanings) VALUES (?1, ?2, ?3)");
    for (std::size_t i = 0; i < entries.size(); ++i) {
      BindInt(s.get(), 1, static_cast<std::int64_t>(i));
      BindInt(s.get(), 2, entries[i].id);
      BindBytes(s.get(), 3, entries[i].meanings);
      RunInsert(s.get());
    }
    InsertEvents(raw, history.unsaved());
    Execute(raw, "COMMIT");
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(raw, "main", &size, 0);
    if (image == nullptr) return std::nullopt;
    std::string bytes(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size));
    sqlite3_free(image);
    return bytes;
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string HistoryFileName(std::string_view lessonFileName) {
  const std::size_t slash = lessonFileName.find_last_of('/');
  const std::size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = lessonFileName.find_last_of('.');
  if (dot == std::string_view::npos || dot < fileStart) return std::string(lessonFileName) + ".VOH";
  const std::string_view extension = lessonFileName.substr(dot + 1);
  bool small = false;
  bool capital = false;
  for (char c : extension) {
    small = small || (c >= 'a' && c <= 'z');
    capital = capital || (c >= 'A' && c <= 'Z');
  }
  return std::string(lessonFileName.substr(0, dot + 1)) + (small && !capital ? "voh" : "VOH");
}

bool LoadedHistory::KeepAsideOnSave() const {
  return status == LoadStatus::kUnreadable || status == LoadStatus::kDamaged ||
         status == LoadStatus::kForeign || status == LoadStatus::kNewer;
}

LoadedHistory LoadHistory(std::string_view fileName) {
  LoadedHistory loaded;
  std::optional<std::string> file = WholeFile(fileName);
  if (!file) {
    loaded.status = platform::NameTaken(fileName) ? LoadStatus::kUnreadable : LoadStatus::kMissing;
  } else if (auto bad = JudgeHeader(std::string_view(*file).substr(0, kHeaderSize))) {
    loaded.status = *bad;
  } else {
    try {
      Db db = OpenImage(*file, false);
      loaded.history = ReadTables(db.get(), loaded.pairs);
      db.reset();
      loaded.history.MarkStored(std::move(*file));
      loaded.status = LoadStatus::kLoaded;
    } catch (const StoreError& e) {
      loaded.status = e.status;
      loaded.history = LessonHistory();
      loaded.pairs.clear();
    }
  }
  if (loaded.status != LoadStatus::kLoaded && loaded.status != LoadStatus::kMissing)
    loaded.message = LoadMessage(loaded.status, fileName);
  return loaded;
}

SaveResult SaveHistory(std::string_view fileName, LessonHistory& history,
                       const std::vector<SavedPair>& entries, bool keepAside) {
  const std::string name(fileName);
  SaveResult result;
  std::optional<std::string> image = BuildImage(history, entries);
  if (!image) {
    result.message = "Der Lernverlauf "_cp + name + " konnte nicht gespeichert werden."_cp;
    return result;
  }
  std::string header;
  if (platform::ReadFileStart(fileName, kHeaderSize, header)) {
    const auto judged = JudgeHeader(header);
    keepAside = keepAside || (judged && *judged != LoadStatus::kEmpty);
  }
  if (keepAside && platform::NameTaken(fileName)) {
    const std::optional<std::string> old = WholeFile(fileName);
    const std::string aside = name + "~";
    if (!old ||
        platform::ReplacePathContent(platform::DiskPath(aside), *old) != platform::WriteOutcome::kWritten) {
      result.message = "Der Lernverlauf "_cp + name + " konnte nicht als "_cp + aside +
                       " aufgehoben werden und wurde nicht gespeichert."_cp;
      return result;
    }
  }
  if (platform::ReplacePathContent(platform::DiskPath(fileName), *image) !=
      platform::WriteOutcome::kWritten) {
    result.message = "Der Lernverlauf "_cp + name + " konnte nicht gespeichert werden."_cp;
    return result;
  }
  history.MarkStored(std::move(*image));
  result.written = true;
  return result;
}

}  // namespace history
