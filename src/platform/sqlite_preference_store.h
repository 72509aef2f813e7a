// SqlitePreferenceStore: the app's durable PreferenceStore, one SQLite database in a data directory.
//
// Every read and write works on an in-memory view; a write of the value a key already holds
// (floats bit for bit) changes nothing. Commit writes the keys that changed since the last
// commit to the file in one transaction (WAL mode, synchronous=FULL), so a process killed at any
// instant leaves each commit wholly present or wholly absent. The store holds an exclusive lock on
// its directory itself for its lifetime: a second opener, in this process or another, is refused,
// whatever happens to the files inside. No other SQLite connection can read or write the file
// while the store is open. A database file that cannot be read as this store is moved
// aside under a timestamped name (never overwritten) and a fresh store is started, with one line
// on stderr. A database path that is a dangling link or not a regular file is refused untouched.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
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
  // a regular file, or the database cannot be opened.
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
  // Throws StoreError when the transaction fails; the file then holds none of it, and the
  // pending changes stay pending for the next commit.
  void Commit() override;
  // Every Set and DeleteAll call, and every failed commit.
  [[nodiscard]] std::optional<std::uint64_t> WriteCount() const override;
  [[nodiscard]] std::vector<std::pair<std::string, PreferenceValue>> Entries() const override;

  // What the open said on stderr about the file (moved aside, damaged values), one line each,
  // without the program's name; empty when the store opened as it was.
  [[nodiscard]] const std::vector<std::string>& Notices() const noexcept;

  // The database file of this store.
  [[nodiscard]] const std::filesystem::path& DatabasePath() const noexcept;

 private:
  struct Impl;
  explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace chestsim
