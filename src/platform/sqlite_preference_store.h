// SqlitePreferenceStore: the app's durable PreferenceStore, one SQLite database in a data directory.
//
// Every read and write works on an in-memory view; a write of the value a key already holds
// (floats bit for bit) changes nothing. Commit writes the keys that changed since the last
// commit to the file in one transaction (WAL mode, synchronous=FULL), so a process killed at any
// instant leaves each commit wholly present or wholly absent. The store holds an exclusive lock on
// its directory itself for its lifetime: a second opener, in this process or another, is refused,
// whatever happens to the files inside. No other SQLite connection can read or write the file
// while the store is open. A database path that is a dangling link or not a regular file is
// refused untouched.
//
// Every value has a check beside it. A file that SQLite cannot read or check as this store is
// kept aside under a timestamped name (never overwritten) and a fresh store takes its place; a
// file whose rows fail their checks is kept aside the same way, and the new store holds every
// value that passed. A stored schema text that is not the store's own is written back on a
// working copy first, and the values are read from there through every check. Either way the new store is built whole under a temporary name before the
// damaged file is moved, a start that finds the work half done finishes it, and the notice for
// the user is kept in the new store, said again by every start, until the app has said it
// (ForgetNotices).
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/preference_store.h"

namespace chestsim {

// Opening, committing or locking the store failed; the message is one line.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // File names inside the store's directory.
  static constexpr const char* kDatabaseName = "prefs.db";
  static constexpr const char* kLockName = "prefs.lock";

  // Opens (creating it and its directory when needed) the store in `dir`, or in
  // DefaultDirectory() when `dir` is empty. Throws StoreError when the directory cannot be
  // created, the store is in use by another opener, the database path is a dangling link or not
  // a regular file, the database cannot be opened, or a damaged one cannot be kept aside (a full
  // disk: nothing has moved then, and the next start does it again).
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dir = {});

  // $XDG_DATA_HOME/chestsim when XDG_DATA_HOME is an absolute path, else ~/.local/share/chestsim.
  // Throws StoreError when no home directory can be found.
  static std::filesystem::path DefaultDirectory();

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
  // Commits what is pending (a failure is reported on stderr), then releases the lock.
  ~SqlitePreferenceStore() override;

  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  [[nodiscard]] bool HasKey(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;
  [[nodiscard]] bool Dirty() const override;
  // Throws StoreError when the transaction fails; the file then holds none of it, and the view
  // goes back to what the file holds: every write since the last commit is taken back. The
  // message is one line that names the file and the cause: "cannot save to PATH: the disk is
  // full (...)", "...: the file or its directory is read-only (...)", "...: the disk could not be
  // written (...)" (SQLite's own text in the brackets), or else SQLite's text alone.
  void Commit() override;
  // Every Set and DeleteAll call, and every failed commit.
  [[nodiscard]] std::optional<std::uint64_t> WriteCount() const override;
  [[nodiscard]] std::vector<std::pair<std::string, PreferenceValue>> Entries() const override;

  // What the open had to tell the user about the file, in plain words (what happened, what was
  // kept, where the damaged file is now; a path stands on a line of its own), one notice each;
  // empty when the store opened as it was. Each is also written to stderr on one line, followed
  // by a line with SQLite's or the checks' own account of the damage.
  [[nodiscard]] const std::vector<std::string>& Notices() const noexcept;
  // The app calls this once it has said the notices (on stderr and, in the window, shown): the
  // file forgets them, in a transaction of its own. Until then, and when that fails (a full
  // disk), every start says them again. Throws nothing.
  void ForgetNotices() noexcept;

  // For tests of a rescue: `hook` is called with the name of each step ("write", "first sync",
  // "move aside", "move log", "rename", "second sync", and ForgetNotices's "forget notice") right
  // before it runs.
  static void SetStepHook(void (*hook)(std::string_view step)) noexcept;

 private:
  struct Impl;
  explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace chestsim
