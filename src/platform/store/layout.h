// The store's layout on disk: its tables and their exact texts, the checksum every value carries,
// and the in-memory map of values.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/preference_store.h"

namespace chestsim::store {

// Marks our databases apart from any other SQLite file ("CHST").
inline constexpr int kApplicationId = 0x43485354;
inline constexpr int kSchemaVersion = 1;
// Pages of 8 KiB: the values table fits on one page (a record list longer than 2 KiB keeps its
// tail on an overflow page) and its checks on another, so a tap's commit logs two pages. On 4 KiB
// pages the record list always spilled onto an overflow page and each table spread over two
// leaves, five pages a commit.
inline constexpr int kPageSize = 8192;
// Bytes the write-ahead log is cut back to after a checkpoint, when one large commit grew it past.
inline constexpr std::int64_t kWalSizeLimit = 1 << 20;
// Logged pages after which a commit folds the log into the database. One cycle stays below the
// size limit, so the log is written over in place and never cut back and grown anew: a commit
// that grows the file also has to sync its size.
inline constexpr int kWalCheckpointPages = 96;

// The values table. Its exact text is also the schema check on open. The CHECK keeps every row in
// a shape that the load accepts: ints fit int32, floats are their 32-bit pattern, strings are text.
inline constexpr const char* kCreateTable =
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
inline constexpr const char* kChecks = "prefs_check";
inline constexpr const char* kUnchecked = "prefs_unchecked";
inline constexpr const char* kNotices = "prefs_notice";
inline constexpr SchemaObject kSideObjects[] = {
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

// The checksum of one stored row (RowSum) and of a value under its key (ValueSum).
std::int64_t RowSum(std::string_view key, int type, std::int64_t number, std::string_view text);
std::int64_t ValueSum(std::string_view key, const PreferenceValue& value);

// The in-memory view, hashed: a tap writes some 300 keys, nearly all unchanged, and each write
// is one lookup. Entries sorts its copy.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

}  // namespace chestsim::store
