// Thin helpers over SQLite's calls.
#include "platform/store/sqlite_calls.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <bit>
#include <variant>

#include "platform/store/layout.h"

namespace chestsim::store {

namespace fs = std::filesystem;

void DbCloser::operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
void StmtFinalizer::operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }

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

void Fail(sqlite3* db, int code, std::string_view what) {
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
void ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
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

}  // namespace chestsim::store
