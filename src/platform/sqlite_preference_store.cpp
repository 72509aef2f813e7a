// SqlitePreferenceStore itself: opening a store (locks, the database path, a rescue where one is
// needed, the set-up of a checked file) and committing its pending view. The parts it joins are
// in platform/store/.
#include "platform/sqlite_preference_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/store/directory_lock.h"
#include "platform/store/layout.h"
#include "platform/store/loading.h"
#include "platform/store/pending_view.h"
#include "platform/store/rescue.h"
#include "platform/store/sqlite_calls.h"

namespace chestsim {

using namespace store;

namespace {

namespace fs = std::filesystem;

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

struct SqlitePreferenceStore::Impl : store::PendingView {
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

  // Statements go before the connection can close.
  void DropStatements() {
    for (StmtHandle* s :
         {&begin, &commit, &rollback, &update, &insert, &update_check, &insert_check, &delete_all, &delete_checks}) {
      s->reset();
    }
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

void SqlitePreferenceStore::SetStepHook(void (*hook)(std::string_view step)) noexcept { store::SetStepHook(hook); }

}  // namespace chestsim
