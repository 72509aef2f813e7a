// Thin helpers over SQLite's calls: handles that close themselves, statements run to their end,
// one-value queries, binding, and the two failures they throw (the file's content, or SQLite's).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/preference_store.h"
#include "platform/sqlite_preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace chestsim::store {

// The file cannot be read or checked as a store of ours; it is kept aside, not overwritten.
struct CorruptStore {
  std::string reason;
};

// A failure of SQLite's that is not the file's content (I/O, space, memory, locks), with its
// extended result code and SQLite's own text.
class SqliteFailure : public StoreError {
 public:
  SqliteFailure(const std::string& message, int resultCode, std::string sqliteText)
      : StoreError(message), code(resultCode), said(std::move(sqliteText)) {}
  int code;
  std::string said;
};

// Whether a failure comes from what the file holds rather than from the machine.
bool IsContentFault(int code);
// Throws CorruptStore for a code that says the content is damaged, SqliteFailure otherwise.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view what);
// Why SQLite could not go on, in words a user can act on, with SQLite's own text after it.
std::string PlainCause(int code, const std::string& said);

struct DbCloser {
  void operator()(sqlite3* db) const noexcept;
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const noexcept;
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Opens a connection (extended result codes on); throws StoreError when it cannot.
DbHandle OpenDb(const std::filesystem::path& path, int flags);
StmtHandle Prepare(sqlite3* db, const char* sql);
// Runs a statement that returns no rows (or whose rows are of no interest) to completion.
void Run(sqlite3* db, sqlite3_stmt* stmt, std::string_view what);
void Run(sqlite3* db, const char* sql);
// The text of the first column of the first row of a one-row query, or empty without a row.
std::string QueryText(sqlite3* db, const char* sql);
std::int64_t QueryInt(sqlite3* db, const char* sql);
// Runs a query to its end, handing each row to `row`.
void ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row);
std::string StringColumn(sqlite3_stmt* stmt, int col);
// Binds a value's type to ?2 and the value as stored to ?3.
void BindValue(sqlite3_stmt* s, const PreferenceValue& value);
void BindText(sqlite3_stmt* s, int index, const std::string& text);

}  // namespace chestsim::store
