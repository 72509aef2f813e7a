#include "platform/sqlite_preference_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace chestsim {
namespace {

namespace fs = std::filesystem;

// Marks our databases apart from any other SQLite file ("CHST").
constexpr int kApplicationId = 0x43485354;
constexpr int kSchemaVersion = 1;
// Pages of 8 KiB: the values table fits on one page (a record list longer than 2 KiB keeps its
// tail on an overflow page) and its checks on another, so a tap's commit logs two pages. On 4 KiB
// pages the record list always spilled onto an overflow page and each table spread over two
// leaves, five pages a commit.
constexpr int kPageSize = 8192;
// Bytes the write-ahead log is cut back to after a checkpoint, when one large commit grew it past.
constexpr std::int64_t kWalSizeLimit = 1 << 20;
// Logged pages after which a commit folds the log into the database. One cycle stays below the
// size limit, so the log is written over in place and never cut back and grown anew: a commit
// that grows the file also has to sync its size.
constexpr int kWalCheckpointPages = 96;

// The values table. Its exact text is also the schema check on open. The CHECK keeps every row in
// a shape that the load accepts: ints fit int32, floats are their 32-bit pattern, strings are text.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL, "
    "CHECK ((type = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
    "(type = 1 AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295) OR "
    "(type = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";

enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

// The rest of the schema, each object with the exact text SQLite keeps for it.
//
// Every value written by this store has a checksum beside it in "prefs_check", so a value damaged
// where SQLite's own checks do not look (the tail of a long value on an overflow page, a key's
// name) is found at the next open. A release that knows only "prefs" reads the file as before, and
// its writes go through the triggers: they drop the written key's check and list the key in
// "prefs_unchecked", so a value written without a check is taken as it is, as it always was. The
// store's own connection runs without triggers: it writes each check itself, in the same
// transaction as its value. "prefs_notice" keeps what a rescue has to tell the user until an open
// has said it, with the name the damaged file was kept under.
struct SchemaObject {
  const char* type;
  const char* name;
  const char* sql;
};
constexpr const char* kChecks = "prefs_check";
constexpr const char* kUnchecked = "prefs_unchecked";
constexpr const char* kNotices = "prefs_notice";
constexpr SchemaObject kSideObjects[] = {
    {"table", kChecks, "CREATE TABLE prefs_check (key TEXT PRIMARY KEY NOT NULL, sum INTEGER NOT NULL) WITHOUT ROWID"},
    {"trigger", "prefs_check_insert",
     "CREATE TRIGGER prefs_check_insert AFTER INSERT ON prefs BEGIN DELETE FROM prefs_check WHERE key = NEW.key; END"},
    {"trigger", "prefs_check_update",
     "CREATE TRIGGER prefs_check_update AFTER UPDATE ON prefs BEGIN "
     "DELETE FROM prefs_check WHERE key = OLD.key OR key = NEW.key; END"},
    {"trigger", "prefs_check_delete",
     "CREATE TRIGGER prefs_check_delete AFTER DELETE ON prefs BEGIN DELETE FROM prefs_check WHERE key = OLD.key; END"},
    {"table", kUnchecked, "CREATE TABLE prefs_unchecked (key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID"},
    {"trigger", "prefs_unchecked_insert",
     "CREATE TRIGGER prefs_unchecked_insert AFTER INSERT ON prefs BEGIN "
     "INSERT OR IGNORE INTO prefs_unchecked (key) VALUES (NEW.key); END"},
    {"trigger", "prefs_unchecked_update",
     "CREATE TRIGGER prefs_unchecked_update AFTER UPDATE ON prefs BEGIN "
     "DELETE FROM prefs_unchecked WHERE key = OLD.key; INSERT OR IGNORE INTO prefs_unchecked (key) VALUES (NEW.key); "
     "END"},
    {"trigger", "prefs_unchecked_delete",
     "CREATE TRIGGER prefs_unchecked_delete AFTER DELETE ON prefs BEGIN "
     "DELETE FROM prefs_unchecked WHERE key = OLD.key; END"},
    {"table", kNotices, "CREATE TABLE prefs_notice (notice TEXT NOT NULL, detail TEXT NOT NULL, aside TEXT NOT NULL)"},
};

// The checksum of one stored row: 64-bit FNV-1a over the key, the type and the value's bytes as
// stored (the integer, or the float's bit pattern, as 8 little-endian bytes; a string's bytes).
std::int64_t RowSum(std::string_view key, int type, std::int64_t number, std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](unsigned char byte) {
    h ^= byte;
    h *= 0x100000001b3ull;
  };
  for (const char c : key) mix(static_cast<unsigned char>(c));
  mix(0);
  mix(static_cast<unsigned char>(type));
  if (type == kString) {
    for (const char c : text) mix(static_cast<unsigned char>(c));
  } else {
    const auto bits = static_cast<std::uint64_t>(number);
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return static_cast<std::int64_t>(h);
}

std::int64_t ValueSum(std::string_view key, const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return RowSum(key, kInt, *i, {});
  if (const auto* f = std::get_if<float>(&value)) {
    return RowSum(key, kFloat, static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(*f)), {});
  }
  return RowSum(key, kString, 0, std::get<std::string>(value));
}

// The file cannot be read or checked as a store of ours; it is kept aside, not overwritten.
struct CorruptStore {
  std::string reason;
};

// Whether a failure comes from what the file holds rather than from the machine (I/O, space,
// memory, locks): a damaged page, or a schema that SQLite cannot use (an unknown function or
// column in a damaged CREATE text).
bool IsContentFault(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG: return true;
    default: return false;
  }
}

// A failure of SQLite's that is not the file's content (I/O, space, memory, locks), with its
// extended result code and SQLite's own text.
class SqliteFailure : public StoreError {
 public:
  SqliteFailure(const std::string& message, int resultCode, std::string sqliteText)
      : StoreError(message), code(resultCode), said(std::move(sqliteText)) {}
  int code;
  std::string said;
};

// Throws CorruptStore for a code that says the content is damaged, SqliteFailure otherwise.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (IsContentFault(code)) throw CorruptStore{fmt::format("{}: {}", what, message)};
  throw SqliteFailure(fmt::format("preference store: {}: {}", what, message), code, message);
}

// Why SQLite could not go on, in words a user can act on, with SQLite's own text after it.
std::string PlainCause(int code, const std::string& said) {
  switch (code & 0xff) {
    case SQLITE_FULL: return fmt::format("the disk is full ({})", said);
    case SQLITE_READONLY: return fmt::format("the file or its directory is read-only ({})", said);
    case SQLITE_IOERR: return fmt::format("the disk could not be written ({})", said);
    default: return said;
  }
}

struct DbCloser {
  void operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

StmtHandle Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc, fmt::format("cannot prepare \"{}\"", sql));
  return StmtHandle(stmt);
}

// Runs a statement that returns no rows (or whose rows are of no interest) to completion.
void Run(sqlite3* db, sqlite3_stmt* stmt, std::string_view what) {
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) Fail(db, rc, what);
}

void Run(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  Run(db, stmt.get(), sql);
}

// The text of the first column of the first row of a one-row query, or empty without a row.
std::string QueryText(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) Fail(db, rc, sql);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)))
                         : std::string();
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) Fail(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc, sql);
  return sqlite3_column_int64(stmt.get(), 0);
}

// Runs a query to its end, handing each row to `row`.
template <class Row>
void ForEachRow(sqlite3* db, const char* sql, const Row& row) {
  StmtHandle stmt = Prepare(db, sql);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) row(stmt.get());
  if (rc != SQLITE_DONE) Fail(db, rc, sql);
}

DbHandle OpenDb(const fs::path& path, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    throw StoreError(fmt::format("preference store: cannot open {}: {}", path.string(),
                                 raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  return db;
}

std::string StringColumn(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, col));
  return text != nullptr ? std::string(text, size) : std::string();
}

void BindValue(sqlite3_stmt* s, const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(s, 2, kInt);
    sqlite3_bind_int64(s, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kFloat);
    sqlite3_bind_int64(s, 3, static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(*f)));
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_int(s, 2, kString);
    sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void (*g_stepHook)(std::string_view step) = nullptr;

// A step of a rescue; tests stop the process here.
void Step(std::string_view name) {
  if (g_stepHook != nullptr) g_stepHook(name);
}

// The in-memory view, hashed: a tap writes some 300 keys, nearly all unchanged, and each write
// is one lookup. Entries sorts its copy.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

// What a rescue has to tell the user: the notice (plain words, for the window too), the account
// of the damage (for stderr), and where the damaged file was kept.
struct Note {
  std::string notice;
  std::string detail;
  std::string aside;
};

// What an open read from a file that SQLite could check.
struct Loaded {
  // The values to go on with: each passed its check, or has none and may lack one.
  ValueMap values;
  // Keys of `values` without a check: each gets one at this open.
  std::vector<std::string> unchecked;
  // Whether the file lists values written without a check.
  bool listed = false;
  // Objects of the schema that the file lacks (a file of an earlier release): made at this open.
  std::vector<const SchemaObject*> missing;
  // Notices of an earlier rescue not yet said.
  std::vector<Note> notes;
  // What is wrong with the rows or the schema, one phrase each; the file is then kept aside and
  // a new store goes on with `values`.
  std::vector<std::string> faults;
  // How many values the faults cost (left out of `values`).
  std::size_t lost = 0;
};

// A stored row whose key no check with that key confirms.
struct Unconfirmed {
  std::string key;
  int type = 0;
  std::int64_t number = 0;
  std::string text;
  std::optional<PreferenceValue> value;  // none: a malformed row
  bool kept = false;                     // in `values` as a value without a check
};

// A value row as stored, or none when its type and value do not agree.
std::optional<PreferenceValue> RowValue(std::int64_t type, int storage, std::int64_t number, const std::string& text) {
  if (type == kInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(number);
  }
  if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(number));
  }
  if (type == kString && storage == SQLITE_TEXT) return text;
  return std::nullopt;
}

std::string JoinKeys(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return fmt::format("{}", fmt::join(keys, ", "));
}

// Checks that `db` can be read as a store of ours and reads it. Throws CorruptStore when SQLite
// cannot check it or it is not a store of ours, StoreError when it cannot be read for another
// reason (I/O, busy, memory). Damage the checks find is listed in `faults`:
// - a value whose check does not match it, or a check with no value beside it;
// - a value without a check in a file where every value has one unless another writer wrote it
//   (the file has both the checks and the list of such keys, which this release's first open
//   made whole);
// - keys out of order, or stored twice; a malformed row; a damaged text of the schema.
// A check whose key was damaged still confirms the value it was made for, and so does a check
// whose value row's key was damaged, under the check's key: such values are kept.
Loaded LoadAll(sqlite3* db) {
  std::string check = QueryText(db, "PRAGMA quick_check(1)");
  if (check != "ok") {
    // The report of the first fault, on one line.
    std::replace(check.begin(), check.end(), '\n', ' ');
    if (check.size() > 160) check.resize(160);
    throw CorruptStore{fmt::format("quick check: {}", check)};
  }
  if (QueryInt(db, "PRAGMA application_id") != kApplicationId) {
    throw CorruptStore{"not a chestsim preference store"};
  }
  if (QueryInt(db, "PRAGMA user_version") != kSchemaVersion) throw CorruptStore{"unknown schema version"};

  Loaded loaded;
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> schema;  // name: type, text
  ForEachRow(db, "SELECT name, type, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    schema.emplace(StringColumn(row, 0), std::pair(StringColumn(row, 1), StringColumn(row, 2)));
  });
  const auto prefs = schema.find("prefs");
  if (prefs == schema.end() || prefs->second.first != "table" || prefs->second.second != kCreateTable) {
    throw CorruptStore{"unexpected schema"};
  }
  const auto has = [&](const char* table) {
    const auto it = schema.find(table);
    return it != schema.end() && it->second.first == "table";
  };
  for (const SchemaObject& object : kSideObjects) {
    const auto it = schema.find(object.name);
    if (it == schema.end()) {
      loaded.missing.push_back(&object);
    } else if (it->second.first != object.type || it->second.second != object.sql) {
      loaded.faults.push_back(fmt::format("the stored text of {} is damaged", object.name));
    }
  }

  struct CheckRow {
    std::string key;
    std::int64_t sum = 0;
    bool used = false;
  };
  std::vector<CheckRow> checks;
  bool malformedCheck = false;
  if (has(kChecks)) {
    ForEachRow(db, "SELECT * FROM prefs_check", [&](sqlite3_stmt* row) {
      if (sqlite3_column_count(row) < 2 || sqlite3_column_type(row, 0) != SQLITE_TEXT ||
          sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        malformedCheck = true;
        return;
      }
      checks.push_back(CheckRow{StringColumn(row, 0), sqlite3_column_int64(row, 1)});
    });
  }
  if (malformedCheck) loaded.faults.emplace_back("a malformed check");
  std::unordered_multimap<std::string_view, std::size_t> checksByKey;
  for (std::size_t i = 0; i < checks.size(); ++i) checksByKey.emplace(checks[i].key, i);

  std::unordered_set<std::string> listedKeys;
  if (has(kUnchecked)) {
    ForEachRow(db, "SELECT * FROM prefs_unchecked",
               [&](sqlite3_stmt* row) { listedKeys.insert(StringColumn(row, 0)); });
  }
  loaded.listed = !listedKeys.empty();
  // Every value without a check is damage unless another writer is known to have written it.
  const bool strict = has(kChecks) && has(kUnchecked);
  if (has(kNotices)) {
    ForEachRow(db, "SELECT notice, detail, aside FROM prefs_notice ORDER BY rowid", [&](sqlite3_stmt* row) {
      loaded.notes.push_back(Note{StringColumn(row, 0), StringColumn(row, 1), StringColumn(row, 2)});
    });
  }

  auto& values = loaded.values;
  std::vector<Unconfirmed> unconfirmed;
  std::vector<std::string> failed, withoutCheck, twice;
  bool outOfOrder = false;
  std::string previous;
  bool first = true;
  ForEachRow(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      loaded.faults.emplace_back("a key is not text");
      ++loaded.lost;
      return;
    }
    std::string key = StringColumn(row, 0);
    // A table's rows come in the order of their keys; a key out of place was changed where it lies.
    if (!first && !(previous < key)) outOfOrder = true;
    first = false;
    previous = key;
    const std::int64_t type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    std::string text = storage == SQLITE_TEXT ? StringColumn(row, 2) : std::string();
    std::optional<PreferenceValue> value = RowValue(type, storage, number, text);
    if (values.find(key) != values.end()) {
      // The first of the two stands; the other may be a row whose key was damaged.
      twice.push_back(key);
      unconfirmed.push_back(
          Unconfirmed{std::move(key), static_cast<int>(type), number, std::move(text), std::move(value)});
      return;
    }
    bool hasCheck = false;
    if (value) {
      const std::int64_t sum = RowSum(key, static_cast<int>(type), number, text);
      const auto [from, to] = checksByKey.equal_range(key);
      for (auto it = from; it != to; ++it) {
        CheckRow& c = checks[it->second];
        hasCheck = true;
        if (!c.used && c.sum == sum) {
          c.used = true;
          values.emplace(std::move(key), std::move(*value));
          return;
        }
      }
    } else {
      loaded.faults.push_back(fmt::format("a malformed value under key \"{}\"", key));
    }
    Unconfirmed u{key, static_cast<int>(type), number, std::move(text), std::move(value)};
    if (!u.value.has_value() || hasCheck) {
      if (u.value.has_value()) failed.push_back(key);
    } else if (!strict || listedKeys.count(key) > 0) {
      u.kept = true;
      values.emplace(key, *u.value);
      loaded.unchecked.push_back(key);
    } else {
      withoutCheck.push_back(key);
    }
    unconfirmed.push_back(std::move(u));
  });
  if (outOfOrder) loaded.faults.emplace_back("keys out of order");
  if (!twice.empty()) loaded.faults.push_back("keys stored twice: " + JoinKeys(twice));
  if (!failed.empty()) loaded.faults.push_back("values that failed their checks: " + JoinKeys(failed));
  if (!withoutCheck.empty()) loaded.faults.push_back("values without their checks: " + JoinKeys(withoutCheck));

  // A check left over names a value whose row, or the check's own key, was damaged.
  std::vector<std::string> orphans, lost;
  std::vector<bool> claimed(unconfirmed.size(), false);
  for (const CheckRow& c : checks) {
    if (c.used) continue;
    const bool rowThere =
        std::any_of(unconfirmed.begin(), unconfirmed.end(), [&](const Unconfirmed& u) { return u.key == c.key; });
    if (!rowThere) orphans.push_back(c.key);
    bool found = false;
    for (std::size_t i = 0; i < unconfirmed.size() && !found; ++i) {
      Unconfirmed& u = unconfirmed[i];
      if (claimed[i] || !u.value.has_value()) continue;
      if (RowSum(c.key, u.type, u.number, u.text) == c.sum) {
        // The row's key was damaged: its value is the check's key's.
        if (u.kept) {
          values.erase(u.key);
          std::erase(loaded.unchecked, u.key);
        }
        if (values.find(c.key) == values.end()) values.emplace(c.key, *u.value);
        found = claimed[i] = true;
      } else if (RowSum(u.key, u.type, u.number, u.text) == c.sum) {
        // The check's key was damaged: it still confirms the row.
        if (values.find(u.key) == values.end()) values.emplace(u.key, *u.value);
        found = claimed[i] = true;
      }
    }
    if (!found) lost.push_back(c.key);
  }
  if (!orphans.empty()) loaded.faults.push_back("checks without their values: " + JoinKeys(orphans));
  for (std::size_t i = 0; i < unconfirmed.size(); ++i) {
    if (!claimed[i] && !unconfirmed[i].kept) lost.push_back(unconfirmed[i].key);
  }
  std::sort(lost.begin(), lost.end());
  lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
  for (const std::string& key : lost) {
    if (values.find(key) == values.end()) ++loaded.lost;
  }
  return loaded;
}

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SyncFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    throw StoreError(fmt::format("preference store: cannot sync {}: {}", path.string(), std::strerror(err)));
  }
  ::close(fd);
}

void RemoveIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw StoreError(fmt::format("preference store: cannot remove {}: {}", path.string(), ec.message()));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// Where a store is built before it takes the database's name.
fs::path BuildPath(const fs::path& db_path) { return WithSuffix(db_path, ".new"); }

void RemoveBuild(const fs::path& db_path) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveIfPresent(WithSuffix(BuildPath(db_path), suffix));
}

// Writes a store holding `values` (each with its check) and `notes` at `tmp`, synced to disk as
// a whole. It is one transaction: a process stopped before its end leaves a file that holds
// nothing (its rollback journal takes it back).
void WriteBuild(const fs::path& tmp, const ValueMap& values, const std::vector<Note>& notes) {
  {
    DbHandle db = OpenDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* raw = db.get();
    try {
      // The file is synced once, as a whole, before anything relies on it.
      Run(raw, "PRAGMA synchronous = OFF");
      Run(raw, fmt::format("PRAGMA page_size = {}", kPageSize).c_str());
      sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
      Run(raw, "BEGIN IMMEDIATE");
      Run(raw, kCreateTable);
      for (const SchemaObject& object : kSideObjects) Run(raw, object.sql);
      Run(raw, fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
      Run(raw, fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
      StmtHandle insert = Prepare(raw, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
      StmtHandle insertCheck = Prepare(raw, "INSERT INTO prefs_check (key, sum) VALUES (?1, ?2)");
      for (const auto& [key, value] : values) {
        BindText(insert.get(), 1, key);
        BindValue(insert.get(), value);
        Run(raw, insert.get(), "cannot write a value");
        BindText(insertCheck.get(), 1, key);
        sqlite3_bind_int64(insertCheck.get(), 2, ValueSum(key, value));
        Run(raw, insertCheck.get(), "cannot write a value check");
      }
      StmtHandle insertNote = Prepare(raw, "INSERT INTO prefs_notice (notice, detail, aside) VALUES (?1, ?2, ?3)");
      for (const Note& note : notes) {
        BindText(insertNote.get(), 1, note.notice);
        BindText(insertNote.get(), 2, note.detail);
        BindText(insertNote.get(), 3, note.aside);
        Run(raw, insertNote.get(), "cannot write a notice");
      }
      Step("write");
      Run(raw, "COMMIT");
    } catch (const CorruptStore& e) {
      throw StoreError(fmt::format("preference store: cannot create {}: {}", tmp.string(), e.reason));
    }
  }
  Step("first sync");
  SyncFile(tmp);
}

// Builds a store holding `values` (each with its check) and `notes` under the build name, synced
// to disk as a whole, before the database is touched. A build that fails (a full disk) is removed.
void BuildStore(const fs::path& db_path, const ValueMap& values, const std::vector<Note>& notes) {
  const fs::path tmp = BuildPath(db_path);
  RemoveBuild(db_path);
  try {
    WriteBuild(tmp, values, notes);
  } catch (...) {
    // A failed build (a full disk) leaves nothing behind.
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(WithSuffix(tmp, suffix), ec);
    throw;
  }
}

// Moves a file of the damaged store aside; an empty one holds nothing and is dropped instead.
void MoveAside(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::exists(from, ec)) return;
  if (fs::file_size(from, ec) == 0 && !ec) {
    RemoveIfPresent(from);
    return;
  }
  fs::rename(from, to, ec);
  if (ec) {
    throw StoreError(
        fmt::format("preference store: {} is damaged and cannot be moved aside: {}", from.string(), ec.message()));
  }
}

// The rest of putting a built store in place once the database file itself is aside: its log
// follows it (a log left beside the database's name would be replayed into the new store), then
// the build takes the database's name.
void FinishReplace(const fs::path& db_path, const fs::path& aside) {
  Step("move log");
  for (const char* suffix : {"-wal", "-journal"}) MoveAside(WithSuffix(db_path, suffix), WithSuffix(aside, suffix));
  // The shared-memory index is rebuilt from the log; a stale one must not meet the new file.
  RemoveIfPresent(WithSuffix(db_path, "-shm"));
  Step("rename");
  std::error_code ec;
  fs::rename(BuildPath(db_path), db_path, ec);
  if (ec) throw StoreError(fmt::format("preference store: cannot create {}: {}", db_path.string(), ec.message()));
  Step("second sync");
  SyncDirectory(db_path.parent_path());
}

// A start that finds the database gone and a whole built store that carries a notice finds a
// rescue stopped after it moved the damaged file: it finishes it. False when there is no such build.
bool FinishRescue(const fs::path& db_path) {
  const fs::path tmp = BuildPath(db_path);
  std::error_code ec;
  if (!fs::exists(tmp, ec)) return false;
  std::string aside;
  try {
    DbHandle db = OpenDb(tmp, SQLITE_OPEN_READWRITE);
    if (QueryInt(db.get(), "PRAGMA application_id") != kApplicationId) return false;
    aside = QueryText(db.get(), "SELECT aside FROM prefs_notice ORDER BY rowid DESC LIMIT 1");
  } catch (const StoreError&) {
    return false;
  } catch (const CorruptStore&) {
    return false;
  }
  if (aside.empty()) return false;
  RemoveIfPresent(db_path);  // empty, if there at all
  FinishReplace(db_path, aside);
  return true;
}

// An empty store, built aside and renamed into place, so that the database file is either absent
// or a complete empty store, whenever the process stops.
void CreateFresh(const fs::path& db_path) {
  BuildStore(db_path, {}, {});
  std::error_code ec;
  fs::rename(BuildPath(db_path), db_path, ec);
  if (ec) throw StoreError(fmt::format("preference store: cannot create {}: {}", db_path.string(), ec.message()));
  SyncDirectory(db_path.parent_path());
}

// A timestamped name beside the database that no file has yet.
fs::path AsideName(const fs::path& db_path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path aside = WithSuffix(db_path, fmt::format(".corrupt-{}", stamp));
  const auto taken = [](const fs::path& p) {
    return fs::exists(p) || fs::exists(WithSuffix(p, "-wal")) || fs::exists(WithSuffix(p, "-journal"));
  };
  for (int n = 2; taken(aside); ++n) aside = WithSuffix(db_path, fmt::format(".corrupt-{}-{}", stamp, n));
  return aside;
}

// What happened to the store, for the notice.
enum class Damage {
  Unreadable,  // SQLite cannot read or check the file, or it is not a store of ours
  LogOnly,     // a write-ahead log lay where the database was missing
  Rows,        // the checks found damaged rows
};

std::string Values(std::size_t n) { return fmt::format("{} saved value{}", n, n == 1 ? "" : "s"); }

// The notice in plain words: what happened, what was kept, and where the damaged file is now
// (on a line of its own).
std::string NoticeText(Damage damage, std::size_t lost, std::size_t kept, const fs::path& moved) {
  std::string what;
  if (damage == Damage::LogOnly) {
    what = "Your saved progress was missing: only its log was found, so the game starts over and none of it was kept.";
  } else if (damage == Damage::Unreadable && kept == 0) {
    what = "Your saved progress could not be read, so the game starts over and none of it was kept.";
  } else if (lost == 0 && kept == 0) {
    what = "The file of your saved progress was damaged, but it held no saved values: nothing was lost.";
  } else if (lost == 0 && kept == 1) {
    what = "The file of your saved progress was damaged, but its only saved value passed its check and was kept.";
  } else if (lost == 0) {
    what = fmt::format(
        "The file of your saved progress was damaged, but every saved value in it passed its check: "
        "all {} were kept.",
        Values(kept));
  } else if (kept == 0) {
    what = fmt::format(
        "Your saved progress was damaged: {} failed {}, so the game starts over and none of it was "
        "kept.",
        lost == 1 ? "its only saved value" : fmt::format("all {}", Values(lost)),
        lost == 1 ? "its check" : "their checks");
  } else {
    what = fmt::format(
        "Part of your saved progress was damaged: {} of your {} failed {} and {} left out. {}, and the game "
        "goes on from {}.",
        lost, Values(lost + kept), lost == 1 ? "its check" : "their checks", lost == 1 ? "was" : "were",
        kept == 1 ? std::string("The other one was kept") : fmt::format("The other {} were kept", kept),
        kept == 1 ? "it" : "them");
  }
  return fmt::format("{}\nThe damaged file was kept as\n{}", what, moved.string());
}

// Says a notice on stderr, on one line, with the account of the damage on a second line, and
// keeps the notice for the window.
void Report(std::vector<std::string>& notices, const Note& note) {
  std::string line = note.notice;
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fputs(fmt::format("chestsim: {}\nchestsim: {}\n", line, note.detail).c_str(), stderr);
  notices.push_back(note.notice);
}

// Where a damaged store's schema texts are written back, on a copy of it: the file itself is kept
// aside as it was.
fs::path RepairPath(const fs::path& db_path) { return WithSuffix(db_path, ".repair"); }

void RemoveRepair(const fs::path& db_path) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveIfPresent(WithSuffix(RepairPath(db_path), suffix));
}

// Writes the store's own text back over each stored CREATE text of its schema that differs from
// it, in the working copy at `work`. Returns the names of the objects written back.
std::vector<std::string> WriteOwnSchema(const fs::path& work) {
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> own;  // name: type, text
  own.emplace("prefs", std::pair<std::string, std::string>("table", kCreateTable));
  for (const SchemaObject& object : kSideObjects) {
    own.emplace(object.name, std::pair<std::string, std::string>(object.type, object.sql));
  }
  DbHandle db = OpenDb(work, SQLITE_OPEN_READWRITE);
  sqlite3* raw = db.get();
  // SQLite then takes a schema it cannot parse as far as it goes, and lets its table be written.
  Run(raw, "PRAGMA writable_schema = ON");
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> stored;
  const auto read = [&] {
    stored.clear();
    ForEachRow(raw, "SELECT name, type, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
      stored.emplace_back(StringColumn(row, 0), std::pair(StringColumn(row, 1), StringColumn(row, 2)));
    });
  };
  // The first statement after a schema that does not parse fails; the next runs on what did.
  try {
    read();
  } catch (const CorruptStore&) {
    read();
  }
  std::vector<std::string> fixed;
  Run(raw, "BEGIN IMMEDIATE");
  StmtHandle update = Prepare(raw, "UPDATE sqlite_schema SET type = ?2, sql = ?3 WHERE name = ?1");
  for (const auto& [name, typeAndText] : stored) {
    const auto it = own.find(name);
    if (it == own.end() || typeAndText == it->second) continue;
    BindText(update.get(), 1, name);
    BindText(update.get(), 2, it->second.first);
    BindText(update.get(), 3, it->second.second);
    Run(raw, update.get(), "cannot write a schema text back");
    fixed.push_back(name);
  }
  Run(raw, "COMMIT");
  return fixed;
}

// What a damaged store holds once its schema texts are the store's own again.
struct Repaired {
  Loaded loaded;
  std::string detail;
};

// A stored CREATE text that is not the store's own (a flipped bit) is written back on a working
// copy of the database and its log, and the copy is read through the same checks as any store:
// SQLite's, then every value's. None when no text differs, the copy still cannot be read, or there
// is no room for the copy; the working copy is removed either way.
std::optional<Repaired> RepairSchema(const fs::path& db_path) {
  const fs::path work = RepairPath(db_path);
  std::optional<Repaired> repaired;
  try {
    RemoveRepair(db_path);
    std::error_code ec;
    fs::copy_file(db_path, work, ec);
    const fs::path wal = WithSuffix(db_path, "-wal");
    if (!ec && fs::exists(wal)) fs::copy_file(wal, WithSuffix(work, "-wal"), ec);
    if (ec) throw StoreError(fmt::format("preference store: cannot copy {}: {}", db_path.string(), ec.message()));
    const std::vector<std::string> fixed = WriteOwnSchema(work);
    if (!fixed.empty()) {
      DbHandle db = OpenDb(work, SQLITE_OPEN_READWRITE);
      Repaired r{LoadAll(db.get()), {}};
      std::vector<std::string> faults;
      for (const std::string& name : fixed) faults.push_back(fmt::format("the stored text of {} is damaged", name));
      faults.insert(faults.end(), r.loaded.faults.begin(), r.loaded.faults.end());
      r.detail = fmt::format("{}", fmt::join(faults, "; "));
      repaired = std::move(r);
    }
  } catch (const CorruptStore&) {
  } catch (const StoreError&) {
  }
  try {
    RemoveRepair(db_path);
  } catch (const StoreError&) {
    // A copy left behind is removed at the next repair.
  }
  return repaired;
}

// Keeps the damaged store aside and puts a store holding `kept` in its place, all or nothing:
// the new store is built and synced under the build name first, and carries the notice (with
// `carried`, notices not yet said). Then the damaged database goes aside and its log after it,
// and the build takes the database's name. A process stopped before the database moved leaves it
// as it was (the next start finds the damage again); one stopped after finds the database gone
// and the build whole, and finishes (FinishRescue). The notice is said when the new store opens.
void Rescue(const fs::path& db_path, Damage damage, const std::string& detail, std::size_t lost, const ValueMap& kept,
            std::vector<Note> carried) {
  const fs::path aside = AsideName(db_path);
  const fs::path moved = damage == Damage::LogOnly ? WithSuffix(aside, "-wal") : aside;
  carried.push_back(Note{NoticeText(damage, lost, kept.size(), moved),
                         fmt::format("what was wrong with {}: {}", db_path.string(), detail), aside.string()});
  try {
    BuildStore(db_path, kept, carried);
  } catch (const SqliteFailure& e) {
    throw StoreError(
        fmt::format("preference store: {} is damaged, and no store to go on from can be built beside it: {}",
                    db_path.string(), PlainCause(e.code, e.said)));
  }
  Step("move aside");
  MoveAside(db_path, aside);
  FinishReplace(db_path, aside);
}

// The store's single-instance lock, held while the object lives: an exclusive advisory lock on
// the store's directory itself, which cannot be removed or replaced from under a running
// instance the way a file inside it can. The lock file beside the database is locked too, for
// releases that lock only that file, and holds the holder's process id for a refused opener's
// message; deleting it takes nothing away from the directory lock.
class DirectoryLock {
 public:
  DirectoryLock(const fs::path& dir, const fs::path& lockFile) {
    dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
      throw StoreError(
          fmt::format("preference store: cannot open the directory {}: {}", dir.string(), std::strerror(errno)));
    }
    fileFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fileFd_ < 0) {
      const int err = errno;
      Release();
      throw StoreError(
          fmt::format("preference store: cannot open the lock file {}: {}", lockFile.string(), std::strerror(err)));
    }
    for (const int fd : {dirFd_, fileFd_}) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) continue;
      const int err = errno;
      char holder[32] = {};
      const ssize_t got = ::pread(fileFd_, holder, sizeof holder - 1, 0);
      Release();
      if (err == EWOULDBLOCK) {
        const std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string("unknown");
        throw StoreError(fmt::format("preference store {} is already in use (by process {})", dir.string(), pid));
      }
      throw StoreError(fmt::format("preference store: cannot lock {}: {}", dir.string(), std::strerror(err)));
    }
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fileFd_, 0) == 0) {
      [[maybe_unused]] const ssize_t written = ::pwrite(fileFd_, pid.data(), pid.size(), 0);
    }
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock() { Release(); }

 private:
  // Closing a descriptor releases its lock.
  void Release() noexcept {
    for (int* fd : {&fileFd_, &dirFd_}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }

  int dirFd_ = -1;
  int fileFd_ = -1;
};

// Refuses a database path that the store did not make and must not replace: a link whose target
// is missing (the progress lies wherever it pointed) or anything but a regular file.
void CheckDatabasePath(const fs::path& path) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw StoreError(fmt::format("preference store: cannot read {}: {}", path.string(), ec.message()));
  }
  if (!fs::exists(link)) return;
  const fs::file_status target = fs::status(path, ec);
  if (fs::is_symlink(link) && !fs::exists(target)) {
    throw StoreError(
        fmt::format("preference store: {} is a link to {}, which does not exist; restore it or remove "
                    "the link to start a fresh store",
                    path.string(), fs::read_symlink(path, ec).string()));
  }
  if (!fs::is_regular_file(target)) {
    throw StoreError(
        fmt::format("preference store: {} is not a regular file; move it away to start a fresh store", path.string()));
  }
}

}  // namespace

struct SqlitePreferenceStore::Impl {
  // Destroyed in reverse order: statements, then the connection, then the locks. The second lock
  // is on the directory the database file really lives in, when a link leads elsewhere.
  std::unique_ptr<DirectoryLock> lock;
  std::unique_ptr<DirectoryLock> fileLock;
  fs::path path;
  DbHandle db;
  StmtHandle begin, commit, rollback, update, insert, update_check, insert_check, delete_all, delete_checks;
  // Whether the file has the checks table: a file of an earlier release whose upgrade failed (a
  // full disk) goes on without it, its writes values without checks, and is upgraded next time.
  bool checks = true;
  // What the open told the user, for the window to show as well, and whether the file has
  // forgotten it since.
  std::vector<std::string> notices;
  bool noticesForgotten = false;

  ValueMap values;
  std::uint64_t writes = 0;
  // The committed value of each key written since the last commit (none: the key was absent),
  // and, once DeleteAll ran since then, every committed value: a failed commit takes the writes
  // back with them.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> before;
  std::optional<ValueMap> beforeClear;

  // Statements go before the connection can close.
  void DropStatements() {
    for (StmtHandle* s :
         {&begin, &commit, &rollback, &update, &insert, &update_check, &insert_check, &delete_all, &delete_checks}) {
      s->reset();
    }
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
  }

  // Whether `stored` already holds `value` with its type; floats compare bit for bit, so -0
  // replaces 0 and a NaN replaces another NaN pattern.
  static bool Holds(const PreferenceValue& stored, std::int32_t value) {
    const auto* v = std::get_if<std::int32_t>(&stored);
    return v != nullptr && *v == value;
  }
  static bool Holds(const PreferenceValue& stored, float value) {
    const auto* v = std::get_if<float>(&stored);
    return v != nullptr && std::bit_cast<std::uint32_t>(*v) == std::bit_cast<std::uint32_t>(value);
  }
  static bool Holds(const PreferenceValue& stored, std::string_view value) {
    const auto* v = std::get_if<std::string>(&stored);
    return v != nullptr && *v == value;
  }
  static PreferenceValue Value(std::int32_t value) { return value; }
  static PreferenceValue Value(float value) { return value; }
  static PreferenceValue Value(std::string_view value) { return std::string(value); }

  // A write that changes nothing is dropped, so that a commit writes only the keys whose
  // values changed.
  template <class T>
  void Set(std::string_view key, T value) {
    ++writes;
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), Value(value));
      if (before.find(key) == before.end()) before.emplace(key, std::nullopt);
    } else if (Holds(it->second, value)) {
      return;
    } else {
      if (before.find(key) == before.end()) before.emplace(key, std::move(it->second));
      it->second = Value(value);
    }
  }

  void DeleteAll() {
    ++writes;
    if (!beforeClear) {
      ValueMap committed = std::move(values);
      for (auto& [key, old] : before) {
        if (old) {
          committed.insert_or_assign(key, std::move(*old));
        } else {
          committed.erase(key);
        }
      }
      beforeClear = std::move(committed);
    }
    values.clear();
    before.clear();
  }

  // After a failed commit: the view is again what the file holds.
  void TakeBack() {
    if (beforeClear) {
      values = std::move(*beforeClear);
    } else {
      for (auto& [key, old] : before) {
        if (old) {
          values.insert_or_assign(key, std::move(*old));
        } else {
          values.erase(key);
        }
      }
    }
    before.clear();
    beforeClear.reset();
  }

  // Writes one row keyed by ?1: the update changes an existing row in place (a row of the same
  // size is written over where it lies, without freeing and taking pages); the insert adds a
  // row that is not there yet.
  template <class Bind>
  void Write(sqlite3_stmt* updateRow, sqlite3_stmt* insertRow, const std::string& key, const Bind& bind,
             std::string_view what) {
    for (sqlite3_stmt* s : {updateRow, insertRow}) {
      BindText(s, 1, key);
      bind(s);
      Run(db.get(), s, what);
      sqlite3_clear_bindings(s);
      if (sqlite3_changes(db.get()) > 0) return;
    }
  }

  void WriteChanges() {
    if (beforeClear) {
      Run(db.get(), delete_all.get(), "cannot delete the stored values");
      if (checks) Run(db.get(), delete_checks.get(), "cannot delete the value checks");
    }
    for (const auto& entry : before) {
      const std::string& key = entry.first;
      const auto it = values.find(key);
      if (it == values.end()) continue;  // a write taken back by DeleteAll
      const PreferenceValue& value = it->second;
      Write(
          update.get(), insert.get(), key, [&value](sqlite3_stmt* s) { BindValue(s, value); },
          "cannot write a stored value");
      if (!checks) continue;
      const std::int64_t sum = ValueSum(key, value);
      Write(
          update_check.get(), insert_check.get(), key, [sum](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, sum); },
          "cannot write a value check");
    }
    Run(db.get(), commit.get(), "cannot commit");
  }

  void Commit() {
    if (!beforeClear && before.empty()) return;
    try {
      Run(db.get(), begin.get(), "cannot begin a transaction");
      WriteChanges();
    } catch (...) {
      // SQLite's account of the failure, before the rollback replaces it.
      const int code = sqlite3_extended_errcode(db.get());
      const std::string said = sqlite3_errmsg(db.get());
      if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
      for (const StmtHandle* s : {&update, &insert, &update_check, &insert_check}) {
        if (*s != nullptr) sqlite3_clear_bindings(s->get());
      }
      TakeBack();
      if (code == SQLITE_OK) throw;  // not SQLite's failure: memory ran out
      throw StoreError(fmt::format("cannot save to {}: {}", path.string(), PlainCause(code, said)));
    }
    before.clear();
    beforeClear.reset();
  }

  // Forgets, in the file, the notices this open said, in a small transaction of its own; until
  // then every start says them again. A failure (a full disk) leaves them for the next start.
  void ForgetNotices() noexcept {
    if (notices.empty() || noticesForgotten) return;
    sqlite3* raw = db.get();
    try {
      Run(raw, begin.get(), "cannot begin a transaction");
      Step("forget notice");
      Run(raw, "DELETE FROM prefs_notice");
      Run(raw, commit.get(), "cannot commit");
      noticesForgotten = true;
    } catch (...) {
      if (sqlite3_get_autocommit(raw) == 0) sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
    }
  }

  // Opens the database file, finishing or doing a rescue first where it needs one, then reads,
  // checks and sets it up.
  void OpenFile() {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      throw StoreError(fmt::format("preference store: cannot read {}: {}", path.string(), ec.message()));
    }
    // A missing or empty file holds nothing to keep, unless a rescue moved it and was stopped
    // before its end, or a log of committed data lies beside it.
    if (ec || size == 0) {
      if (!FinishRescue(path)) {
        const fs::path wal = WithSuffix(path, "-wal");
        if (const auto logSize = fs::file_size(wal, ec); !ec && logSize > 0) {
          Rescue(path, Damage::LogOnly, "a write-ahead log without its database", 0, {}, {});
        } else {
          for (const fs::path& file : {path, wal}) RemoveIfPresent(file);
          CreateFresh(path);
        }
      }
    } else {
      // A build beside a database that is there was stopped before it moved anything.
      RemoveBuild(path);
    }

    for (int attempt = 0;; ++attempt) {
      db = OpenDb(path, SQLITE_OPEN_READWRITE);
      sqlite3* raw = db.get();
      Loaded loaded;
      Damage damage = Damage::Rows;
      std::string detail;
      try {
        // The connection keeps the file locked against every other connection from its first read
        // on, and keeps the log's index in its own memory: a transaction then takes no file locks.
        QueryText(raw, "PRAGMA locking_mode = EXCLUSIVE");
        // Until the file is known good, closing must not checkpoint the log into it.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(raw, "main") == 1) {
          throw StoreError(fmt::format("preference store: {} is read-only", path.string()));
        }
        loaded = LoadAll(raw);
        if (loaded.faults.empty()) {
          SetUp(loaded);
          break;
        }
        detail = fmt::format("{}", fmt::join(loaded.faults, "; "));
      } catch (const CorruptStore& e) {
        // What was read and checked before SQLite failed is kept.
        damage = Damage::Unreadable;
        detail = e.reason;
      }
      DropStatements();
      db.reset();
      if (attempt > 0) {
        throw StoreError(fmt::format("preference store: a fresh {} cannot be read: {}", path.string(), detail));
      }
      // Damage in a schema text alone costs no value: what passes its checks once the texts are
      // the store's own again is kept.
      if (std::optional<Repaired> repaired = RepairSchema(path)) {
        damage = Damage::Rows;
        detail = std::move(repaired->detail);
        loaded = std::move(repaired->loaded);
      }
      // Values that fail their checks are never written back over the file: it is kept aside as it
      // is, and a new store goes on from every value that passed.
      Rescue(path, damage, detail, loaded.lost, loaded.values, std::move(loaded.notes));
    }
  }

  // Makes the opened, checked file ready for use: its pages, the log, the statements, and one
  // transaction that makes a file of an earlier release whole for this one (the objects it lacks,
  // a check for every value without one). The notices the file holds are said.
  void SetUp(Loaded& loaded) {
    sqlite3* raw = db.get();
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // This connection writes each check itself; the triggers are there for other writers.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    // A store made on other pages (as every store was before) is rebuilt on this store's pages.
    // VACUUM is all-or-nothing; if it cannot run (a full disk), the store goes on with the pages it
    // has and tries again at the next open.
    if (QueryInt(raw, "PRAGMA page_size") != kPageSize) {
      try {
        QueryText(raw, "PRAGMA journal_mode = DELETE");
        Run(raw, fmt::format("PRAGMA page_size = {}", kPageSize).c_str());
        Run(raw, "VACUUM");
      } catch (const StoreError&) {
      } catch (const CorruptStore&) {
      }
    }
    // WAL with synchronous=FULL: each commit is atomic against a kill and durable once Commit
    // returns, also against a power cut; one fsync per commit is cheap at the app's pace.
    if (QueryText(raw, "PRAGMA journal_mode = WAL") != "wal") {
      throw StoreError(fmt::format("preference store: {} cannot use write-ahead logging", path.string()));
    }
    Run(raw, "PRAGMA synchronous = FULL");
    // No other connection can hold a snapshot that keeps checkpoints from rewinding the log; a
    // single commit larger than the limit still grows it, and it is cut back after the checkpoint.
    QueryInt(raw, fmt::format("PRAGMA journal_size_limit = {}", kWalSizeLimit).c_str());
    QueryInt(raw, fmt::format("PRAGMA wal_autocheckpoint = {}", kWalCheckpointPages).c_str());
    Run(raw, "PRAGMA busy_timeout = 500");
    begin = Prepare(raw, "BEGIN IMMEDIATE");
    commit = Prepare(raw, "COMMIT");
    rollback = Prepare(raw, "ROLLBACK");
    update = Prepare(raw, "UPDATE prefs SET type = ?2, value = ?3 WHERE key = ?1");
    insert = Prepare(raw, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    delete_all = Prepare(raw, "DELETE FROM prefs");
    if (!loaded.missing.empty() || !loaded.unchecked.empty() || loaded.listed) {
      try {
        Run(raw, begin.get(), "cannot begin a transaction");
        for (const SchemaObject* object : loaded.missing) Run(raw, object->sql);
        StmtHandle addCheck = Prepare(raw, "INSERT OR REPLACE INTO prefs_check (key, sum) VALUES (?1, ?2)");
        for (const std::string& key : loaded.unchecked) {
          const auto it = loaded.values.find(key);
          if (it == loaded.values.end()) continue;
          BindText(addCheck.get(), 1, key);
          sqlite3_bind_int64(addCheck.get(), 2, ValueSum(key, it->second));
          Run(raw, addCheck.get(), "cannot write a value check");
        }
        Run(raw, "DELETE FROM prefs_unchecked");
        Run(raw, commit.get(), "cannot commit");
      } catch (const StoreError&) {
        // A full disk: the store goes on as the file is, without the checks if it has none, and
        // the next open does this again.
        if (sqlite3_get_autocommit(raw) == 0) sqlite3_step(rollback.get());
        sqlite3_reset(rollback.get());
        checks = std::none_of(loaded.missing.begin(), loaded.missing.end(),
                              [](const SchemaObject* object) { return std::string_view(object->name) == kChecks; });
      }
    }
    if (checks) {
      update_check = Prepare(raw, "UPDATE prefs_check SET sum = ?2 WHERE key = ?1");
      insert_check = Prepare(raw, "INSERT INTO prefs_check (key, sum) VALUES (?1, ?2)");
      delete_checks = Prepare(raw, "DELETE FROM prefs_check");
    }
    for (const Note& note : loaded.notes) Report(notices, note);
    values = std::move(loaded.values);
  }
};

fs::path SqlitePreferenceStore::DefaultDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "chestsim";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) home = pw->pw_dir;
  }
  if (home == nullptr || *home == '\0') {
    throw StoreError("preference store: no home directory (set HOME or XDG_DATA_HOME, or pass a data directory)");
  }
  return fs::path(home) / ".local" / "share" / "chestsim";
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& dir) {
  // SQLite keeps no memory statistics for this process, so an allocation takes no lock. This has
  // to come before SQLite's first use; later it is refused, which changes nothing.
  static const bool kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  static_cast<void>(kNoMemoryStatistics);
  const fs::path root = dir.empty() ? DefaultDirectory() : dir;
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec || !fs::is_directory(root)) {
    throw StoreError(fmt::format("preference store: cannot create the directory {}: {}", root.string(),
                                 ec ? ec.message() : std::string("not a directory")));
  }

  // Nothing could be saved in a directory this process cannot write to.
  if (::faccessat(AT_FDCWD, root.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS)) {
    throw StoreError(fmt::format(
        "preference store: the data directory {} cannot be written (it is read-only), so the game cannot save there",
        root.string()));
  }

  auto impl = std::make_unique<Impl>();
  // The lock comes first: a refused opener touches nothing else.
  impl->lock = std::make_unique<DirectoryLock>(root, root / kLockName);
  impl->path = root / kDatabaseName;
  CheckDatabasePath(impl->path);

  // The file may lie in another directory (through a link): a copy started there holds it too.
  if (const fs::path real = fs::canonical(impl->path, ec); !ec && real.parent_path() != fs::canonical(root, ec)) {
    impl->fileLock = std::make_unique<DirectoryLock>(real.parent_path(), real.parent_path() / kLockName);
  }
  try {
    impl->OpenFile();
  } catch (const SqliteFailure& e) {
    if ((e.code & 0xff) == SQLITE_BUSY) {
      throw StoreError(fmt::format("preference store {} is already in use (by another program)", root.string()));
    }
    throw StoreError(
        fmt::format("preference store: cannot open {}: {}", impl->path.string(), PlainCause(e.code, e.said)));
  }
  return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  try {
    impl_->Commit();
  } catch (const std::exception& e) {
    std::fputs(fmt::format("chestsim: the last changes were not saved: {}\n", e.what()).c_str(), stderr);
  }
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return impl_->Get<std::int32_t>(key, fallback);
}
float SqlitePreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return impl_->Get<float>(key, fallback);
}
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  }
  return std::string(fallback);
}
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  return impl_->values.find(key) != impl_->values.end();
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, value); }

void SqlitePreferenceStore::DeleteAll() { impl_->DeleteAll(); }

bool SqlitePreferenceStore::Dirty() const { return impl_->beforeClear.has_value() || !impl_->before.empty(); }

void SqlitePreferenceStore::Commit() {
  try {
    impl_->Commit();
  } catch (...) {
    ++impl_->writes;
    throw;
  }
}

std::optional<std::uint64_t> SqlitePreferenceStore::WriteCount() const { return impl_->writes; }

std::vector<std::pair<std::string, PreferenceValue>> SqlitePreferenceStore::Entries() const {
  std::vector<std::pair<std::string, PreferenceValue>> entries(impl_->values.begin(), impl_->values.end());
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

const std::vector<std::string>& SqlitePreferenceStore::Notices() const noexcept { return impl_->notices; }

void SqlitePreferenceStore::ForgetNotices() noexcept { impl_->ForgetNotices(); }

void SqlitePreferenceStore::SetStepHook(void (*hook)(std::string_view step)) noexcept { g_stepHook = hook; }

}  // namespace chestsim
