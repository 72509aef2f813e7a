#include "platform/sqlite_preference_store.h"

#include <fcntl.h>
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
#include <utility>

#include <fmt/core.h>
#include <fmt/format.h>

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

// The one table. Its exact text is also the schema check on open. The CHECK keeps every row in a
// shape that the load accepts: ints fit int32, floats are their 32-bit pattern, strings are text.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL, "
    "CHECK ((type = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
    "(type = 1 AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295) OR "
    "(type = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";

enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

// Every value written by this store has a checksum beside it, so a value damaged where SQLite's
// own checks do not look (the tail of a long value on an overflow page) is found at the next
// open. The checks live in a table of their own: a release that knows only "prefs" reads the file
// as before, and the triggers drop a key's check whenever anything else writes that key, so a
// value written without a check is taken as it is, as it always was. The store's own connection
// runs without triggers: it writes each check itself, in the same transaction as its value.
constexpr const char* kCreateChecks[] = {
    "CREATE TABLE IF NOT EXISTS prefs_check (key TEXT PRIMARY KEY NOT NULL, sum INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TRIGGER IF NOT EXISTS prefs_check_insert AFTER INSERT ON prefs BEGIN "
    "DELETE FROM prefs_check WHERE key = NEW.key; END",
    "CREATE TRIGGER IF NOT EXISTS prefs_check_update AFTER UPDATE ON prefs BEGIN "
    "DELETE FROM prefs_check WHERE key = OLD.key OR key = NEW.key; END",
    "CREATE TRIGGER IF NOT EXISTS prefs_check_delete AFTER DELETE ON prefs BEGIN "
    "DELETE FROM prefs_check WHERE key = OLD.key; END",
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

// The file cannot be read as a store of ours; it is moved aside, not overwritten.
struct CorruptStore {
  std::string reason;
};

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Throws CorruptStore for a code that says the content is damaged, StoreError otherwise.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (IsCorruption(code)) throw CorruptStore{fmt::format("{}: {}", what, message)};
  throw StoreError(fmt::format("preference store: {}: {}", what, message));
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
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0))) : std::string();
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) Fail(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc, sql);
  return sqlite3_column_int64(stmt.get(), 0);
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

// Checks that `db` is a whole store of ours and reads every row. Throws CorruptStore when it
// is not, StoreError when it cannot be read for another reason (I/O, busy, memory).
// What an open read from the file: the values, and the keys whose value failed its checksum
// (left out of `values`).
// The in-memory view, hashed: a tap writes some 300 keys, nearly all unchanged, and each write
// is one lookup. Entries sorts its copy.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

struct Loaded {
  ValueMap values;
  std::vector<std::string> damaged;
};

bool HasChecks(sqlite3* db) {
  return !QueryText(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs_check'").empty();
}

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
  if (QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'") != kCreateTable) {
    throw CorruptStore{"unexpected schema"};
  }

  Loaded loaded;
  auto& values = loaded.values;
  std::map<std::string, std::int64_t, std::less<>> sums;
  if (HasChecks(db)) {
    StmtHandle checks = Prepare(db, "SELECT key, sum FROM prefs_check");
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(checks.get())) == SQLITE_ROW) {
      sums.emplace(StringColumn(checks.get(), 0), sqlite3_column_int64(checks.get(), 1));
    }
    if (rc != SQLITE_DONE) Fail(db, rc, "cannot read the value checks");
  }
  StmtHandle select = Prepare(db, "SELECT key, type, value FROM prefs");
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) throw CorruptStore{"a key is not text"};
    std::string key = StringColumn(row, 0);
    const std::int64_t type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (const auto sum = sums.find(key); sum != sums.end()) {
      const std::string text = storage == SQLITE_TEXT ? StringColumn(row, 2) : std::string();
      if (RowSum(key, static_cast<int>(type), number, text) != sum->second) {
        loaded.damaged.push_back(std::move(key));
        continue;
      }
    }
    if (type == kInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      values.emplace(std::move(key), static_cast<std::int32_t>(number));
    } else if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
               number <= std::numeric_limits<std::uint32_t>::max()) {
      values.emplace(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    } else if (type == kString && storage == SQLITE_TEXT) {
      values.emplace(std::move(key), StringColumn(row, 2));
    } else {
      throw CorruptStore{fmt::format("malformed value under key \"{}\"", key)};
    }
  }
  if (rc != SQLITE_DONE) Fail(db, rc, "cannot read the stored values");
  return loaded;
}

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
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

// Builds an empty store next to `db_path` and renames it into place, so that the database file
// is either absent or a complete empty store, whenever the process stops.
void CreateFresh(const fs::path& db_path) {
  const fs::path tmp = WithSuffix(db_path, ".new");
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveIfPresent(WithSuffix(tmp, suffix));
  {
    DbHandle db = OpenDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
      Run(db.get(), "PRAGMA synchronous = FULL");
      Run(db.get(), fmt::format("PRAGMA page_size = {}", kPageSize).c_str());
      Run(db.get(), "BEGIN IMMEDIATE");
      Run(db.get(), kCreateTable);
      for (const char* sql : kCreateChecks) Run(db.get(), sql);
      Run(db.get(), fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
      Run(db.get(), fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
      Run(db.get(), "COMMIT");
    } catch (const CorruptStore& e) {
      throw StoreError(fmt::format("preference store: cannot create {}: {}", tmp.string(), e.reason));
    }
  }
  std::error_code ec;
  fs::rename(tmp, db_path, ec);
  if (ec) throw StoreError(fmt::format("preference store: cannot create {}: {}", db_path.string(), ec.message()));
  SyncDirectory(db_path.parent_path());
}

// Moves the damaged database and its write-ahead log to a timestamped name beside it. The log
// goes first: a kill in between then leaves the database (still damaged, moved aside at the next
// open) rather than a stray log that could be replayed into a fresh file.
fs::path MoveAside(const fs::path& db_path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path aside = WithSuffix(db_path, fmt::format(".corrupt-{}", stamp));
  for (int n = 2; fs::exists(aside) || fs::exists(WithSuffix(aside, "-wal")); ++n) {
    aside = WithSuffix(db_path, fmt::format(".corrupt-{}-{}", stamp, n));
  }
  for (const char* suffix : {"-wal", "-journal", ""}) {
    const fs::path from = WithSuffix(db_path, suffix);
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, WithSuffix(aside, suffix), ec);
    if (ec) {
      throw StoreError(fmt::format("preference store: {} is damaged and cannot be moved aside: {}", from.string(),
                                   ec.message()));
    }
  }
  // The shared-memory index is rebuilt from the log; a stale one must not meet the fresh file.
  std::error_code ec;
  fs::remove(WithSuffix(db_path, "-shm"), ec);
  SyncDirectory(db_path.parent_path());
  return aside;
}

// Says on stderr what happened to the store, and keeps the line for the window.
void Report(std::vector<std::string>& notices, std::string line) {
  std::fputs(("chestsim: " + line + "\n").c_str(), stderr);
  notices.push_back(std::move(line));
}

void ReportMovedAside(std::vector<std::string>& notices, const fs::path& db_path, std::string_view reason,
                      const fs::path& aside) {
  Report(notices, fmt::format("the preference store {} could not be read ({}); it was moved to {} and a fresh store "
                              "was started",
                              db_path.string(), reason, aside.string()));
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
      throw StoreError(fmt::format("preference store: cannot open the directory {}: {}", dir.string(),
                                   std::strerror(errno)));
    }
    fileFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fileFd_ < 0) {
      const int err = errno;
      Release();
      throw StoreError(fmt::format("preference store: cannot open the lock file {}: {}", lockFile.string(),
                                   std::strerror(err)));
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
    throw StoreError(fmt::format("preference store: {} is a link to {}, which does not exist; restore it or remove "
                                 "the link to start a fresh store",
                                 path.string(), fs::read_symlink(path, ec).string()));
  }
  if (!fs::is_regular_file(target)) {
    throw StoreError(fmt::format("preference store: {} is not a regular file; move it away to start a fresh store",
                                 path.string()));
  }
}

}  // namespace

struct SqlitePreferenceStore::Impl {
  // Destroyed in reverse order: statements, then the connection, then the lock.
  std::unique_ptr<DirectoryLock> lock;
  fs::path path;
  DbHandle db;
  StmtHandle begin, commit, rollback, update, insert, update_check, insert_check, delete_all, delete_checks;
  // What the open reported on stderr, for the window to show as well.
  std::vector<std::string> notices;

  ValueMap values;
  std::uint64_t writes = 0;
  // Keys written since the last commit, and whether DeleteAll ran since then.
  std::set<std::string, std::less<>> changed;
  bool cleared = false;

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
    } else if (Holds(it->second, value)) {
      return;
    } else {
      it->second = Value(value);
    }
    if (changed.find(key) == changed.end()) changed.emplace(key);
  }

  static void BindValue(sqlite3_stmt* s, const PreferenceValue& value) {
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

  // Writes one row keyed by ?1: the update changes an existing row in place (a row of the same
  // size is written over where it lies, without freeing and taking pages); the insert adds a
  // row that is not there yet.
  template <class Bind>
  void Write(sqlite3_stmt* updateRow, sqlite3_stmt* insertRow, const std::string& key, const Bind& bind,
             std::string_view what) {
    for (sqlite3_stmt* s : {updateRow, insertRow}) {
      sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      bind(s);
      Run(db.get(), s, what);
      sqlite3_clear_bindings(s);
      if (sqlite3_changes(db.get()) > 0) return;
    }
  }

  void WriteChanges() {
    if (cleared) {
      Run(db.get(), delete_all.get(), "cannot delete the stored values");
      Run(db.get(), delete_checks.get(), "cannot delete the value checks");
    }
    for (const std::string& key : changed) {
      const PreferenceValue& value = values.find(key)->second;
      Write(update.get(), insert.get(), key, [&value](sqlite3_stmt* s) { BindValue(s, value); },
            "cannot write a stored value");
      const std::int64_t sum = ValueSum(key, value);
      Write(update_check.get(), insert_check.get(), key, [sum](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, sum); },
            "cannot write a value check");
    }
    Run(db.get(), commit.get(), "cannot commit");
  }

  void Commit() {
    if (!cleared && changed.empty()) return;
    try {
      Run(db.get(), begin.get(), "cannot begin a transaction");
      WriteChanges();
    } catch (...) {
      if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
      for (const StmtHandle* s : {&update, &insert, &update_check, &insert_check}) sqlite3_clear_bindings(s->get());
      try {
        throw;
      } catch (const CorruptStore& e) {
        throw StoreError(fmt::format("preference store: commit to {} failed: {}", path.string(), e.reason));
      }
    }
    changed.clear();
    cleared = false;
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

  auto impl = std::make_unique<Impl>();
  // The lock comes first: a refused opener touches nothing else.
  impl->lock = std::make_unique<DirectoryLock>(root, root / kLockName);
  impl->path = root / kDatabaseName;
  CheckDatabasePath(impl->path);

  const auto size = fs::file_size(impl->path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw StoreError(fmt::format("preference store: cannot read {}: {}", impl->path.string(), ec.message()));
  }
  // A missing or empty file holds nothing to keep, unless a log of committed data lies beside it.
  if (ec || size == 0) {
    if (fs::exists(WithSuffix(impl->path, "-wal"), ec)) {
      ReportMovedAside(impl->notices, impl->path, "a write-ahead log without its database", MoveAside(impl->path));
    }
    RemoveIfPresent(impl->path);
    CreateFresh(impl->path);
  }

  // The values that passed their checks in a file kept aside for damaged values.
  std::optional<ValueMap> rescued;
  for (int attempt = 0;; ++attempt) {
    impl->db = OpenDb(impl->path, SQLITE_OPEN_READWRITE);
    sqlite3* db = impl->db.get();
    // The connection keeps the file locked against every other connection from its first read
    // on, and keeps the log's index in its own memory: a transaction then takes no file locks.
    QueryText(db, "PRAGMA locking_mode = EXCLUSIVE");
    // Until the file is known good, closing must not checkpoint the log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) {
      throw StoreError(fmt::format("preference store: {} is read-only", impl->path.string()));
    }
    try {
      Loaded loaded = LoadAll(db);
      impl->values = std::move(loaded.values);
      if (!loaded.damaged.empty() && !rescued) {
        // Values that fail their checks are never written back over the file: it is kept aside
        // as it is, and a fresh store starts from every value that passed.
        impl->db.reset();
        const fs::path aside = MoveAside(impl->path);
        CreateFresh(impl->path);
        Report(impl->notices, fmt::format("the preference store {} holds damaged values ({}); it was moved to {} and "
                                          "a fresh store was started with every other value",
                                          impl->path.string(), fmt::join(loaded.damaged, ", "), aside.string()));
        rescued = std::move(impl->values);
        continue;
      }
      break;
    } catch (const CorruptStore& e) {
      impl->db.reset();
      if (attempt > 0) {
        throw StoreError(fmt::format("preference store: a fresh {} cannot be read: {}", impl->path.string(), e.reason));
      }
      ReportMovedAside(impl->notices, impl->path, e.reason, MoveAside(impl->path));
      CreateFresh(impl->path);
    }
  }

  sqlite3* db = impl->db.get();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // This connection writes each check itself; the triggers are there for other writers.
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  // A store made on other pages (as every store was before) is rebuilt on this store's pages.
  // VACUUM is all-or-nothing; if it cannot run (a full disk), the store goes on with the pages it
  // has and tries again at the next open.
  if (QueryInt(db, "PRAGMA page_size") != kPageSize) {
    try {
      QueryText(db, "PRAGMA journal_mode = DELETE");
      Run(db, fmt::format("PRAGMA page_size = {}", kPageSize).c_str());
      Run(db, "VACUUM");
    } catch (const StoreError&) {
    } catch (const CorruptStore&) {
    }
  }
  try {
    // WAL with synchronous=FULL: each commit is atomic against a kill and durable once Commit
    // returns, also against a power cut; one fsync per commit is cheap at the app's pace.
    if (QueryText(db, "PRAGMA journal_mode = WAL") != "wal") {
      throw StoreError(fmt::format("preference store: {} cannot use write-ahead logging", impl->path.string()));
    }
    Run(db, "PRAGMA synchronous = FULL");
    // No other connection can hold a snapshot that keeps checkpoints from rewinding the log; a
    // single commit larger than the limit still grows it, and it is cut back after the checkpoint.
    QueryInt(db, fmt::format("PRAGMA journal_size_limit = {}", kWalSizeLimit).c_str());
    QueryInt(db, fmt::format("PRAGMA wal_autocheckpoint = {}", kWalCheckpointPages).c_str());
    Run(db, "PRAGMA busy_timeout = 500");
    impl->begin = Prepare(db, "BEGIN IMMEDIATE");
    impl->commit = Prepare(db, "COMMIT");
    impl->rollback = Prepare(db, "ROLLBACK");
    impl->update = Prepare(db, "UPDATE prefs SET type = ?2, value = ?3 WHERE key = ?1");
    impl->insert = Prepare(db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    impl->delete_all = Prepare(db, "DELETE FROM prefs");
    // A store written by a release without value checks gets them; its values are checked from
    // their next write on.
    if (!HasChecks(db)) {
      Run(db, "BEGIN IMMEDIATE");
      for (const char* sql : kCreateChecks) Run(db, sql);
      Run(db, "COMMIT");
    }
    impl->update_check = Prepare(db, "UPDATE prefs_check SET sum = ?2 WHERE key = ?1");
    impl->insert_check = Prepare(db, "INSERT INTO prefs_check (key, sum) VALUES (?1, ?2)");
    impl->delete_checks = Prepare(db, "DELETE FROM prefs_check");
  } catch (const CorruptStore& e) {
    throw StoreError(fmt::format("preference store: cannot set up {}: {}", impl->path.string(), e.reason));
  }
  if (rescued) {
    impl->values = std::move(*rescued);
    for (const auto& entry : impl->values) impl->changed.insert(entry.first);
    impl->Commit();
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

void SqlitePreferenceStore::DeleteAll() {
  ++impl_->writes;
  impl_->values.clear();
  impl_->changed.clear();
  impl_->cleared = true;
}

bool SqlitePreferenceStore::Dirty() const { return impl_->cleared || !impl_->changed.empty(); }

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

const fs::path& SqlitePreferenceStore::DatabasePath() const noexcept { return impl_->path; }

const std::vector<std::string>& SqlitePreferenceStore::Notices() const noexcept { return impl_->notices; }

}  // namespace chestsim
