// The rescue of a damaged store and its notice.
#include "platform/store/rescue.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <system_error>
#include <utility>

#include "platform/sqlite_preference_store.h"
#include "platform/store/sqlite_calls.h"

namespace chestsim::store {

namespace fs = std::filesystem;

namespace {
void (*g_stepHook)(std::string_view step) = nullptr;
}  // namespace

void SetStepHook(void (*hook)(std::string_view step)) noexcept { g_stepHook = hook; }

// A step of a rescue; tests stop the process here.
void Step(std::string_view name) {
  if (g_stepHook != nullptr) g_stepHook(name);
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

}  // namespace chestsim::store
