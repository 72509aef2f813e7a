// Loading and checking a store's file, in named steps: the file as a whole, its schema, the
// checks and the list of values written without one, the notices, the values, then the checks
// left over.
#include "platform/store/loading.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/store/sqlite_calls.h"

namespace chestsim::store {
namespace {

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

// SQLite's own check of the whole file, and the marks of a store of ours.
void CheckFile(sqlite3* db) {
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
}

// The tables the file has. The values table must be the store's own; a side object that differs
// is damage, and one that is missing is made at this open.
std::map<std::string, std::pair<std::string, std::string>, std::less<>> ReadSchema(sqlite3* db, Loaded& loaded) {
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> schema;  // name: type, text
  ForEachRow(db, "SELECT name, type, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    schema.emplace(StringColumn(row, 0), std::pair(StringColumn(row, 1), StringColumn(row, 2)));
  });
  const auto prefs = schema.find("prefs");
  if (prefs == schema.end() || prefs->second.first != "table" || prefs->second.second != kCreateTable) {
    throw CorruptStore{"unexpected schema"};
  }
  for (const SchemaObject& object : kSideObjects) {
    const auto it = schema.find(object.name);
    if (it == schema.end()) {
      loaded.missing.push_back(&object);
    } else if (it->second.first != object.type || it->second.second != object.sql) {
      loaded.faults.push_back(fmt::format("the stored text of {} is damaged", object.name));
    }
  }
  return schema;
}

struct CheckRow {
  std::string key;
  std::int64_t sum = 0;
  bool used = false;
};

std::vector<CheckRow> ReadChecks(sqlite3* db, Loaded& loaded) {
  std::vector<CheckRow> checks;
  bool malformed = false;
  ForEachRow(db, "SELECT * FROM prefs_check", [&](sqlite3_stmt* row) {
    if (sqlite3_column_count(row) < 2 || sqlite3_column_type(row, 0) != SQLITE_TEXT ||
        sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
      malformed = true;
      return;
    }
    checks.push_back(CheckRow{StringColumn(row, 0), sqlite3_column_int64(row, 1)});
  });
  if (malformed) loaded.faults.emplace_back("a malformed check");
  return checks;
}

// The values table read row by row: each value is confirmed by a check with its key, kept as a
// value without a check where that is allowed, or left unconfirmed for the checks left over.
class ValueReader {
 public:
  ValueReader(Loaded& loaded, std::vector<CheckRow>& checks, const std::unordered_set<std::string>& listed, bool strict)
      : loaded_(loaded), checks_(checks), listed_(listed), strict_(strict) {
    for (std::size_t i = 0; i < checks_.size(); ++i) checksByKey_.emplace(checks_[i].key, i);
  }

  void Row(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      loaded_.faults.emplace_back("a key is not text");
      ++loaded_.lost;
      return;
    }
    std::string key = StringColumn(row, 0);
    // A table's rows come in the order of their keys; a key out of place was changed where it lies.
    if (!first_ && !(previous_ < key)) outOfOrder_ = true;
    first_ = false;
    previous_ = key;
    const std::int64_t type = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    std::string text = storage == SQLITE_TEXT ? StringColumn(row, 2) : std::string();
    std::optional<PreferenceValue> value = RowValue(type, storage, number, text);
    auto& values = loaded_.values;
    if (values.find(key) != values.end()) {
      // The first of the two stands; the other may be a row whose key was damaged.
      twice_.push_back(key);
      unconfirmed_.push_back(
          Unconfirmed{std::move(key), static_cast<int>(type), number, std::move(text), std::move(value)});
      return;
    }
    bool hasCheck = false;
    if (value) {
      const std::int64_t sum = RowSum(key, static_cast<int>(type), number, text);
      const auto [from, to] = checksByKey_.equal_range(key);
      for (auto it = from; it != to; ++it) {
        CheckRow& c = checks_[it->second];
        hasCheck = true;
        if (!c.used && c.sum == sum) {
          c.used = true;
          values.emplace(std::move(key), std::move(*value));
          return;
        }
      }
    } else {
      loaded_.faults.push_back(fmt::format("a malformed value under key \"{}\"", key));
    }
    Unconfirmed u{key, static_cast<int>(type), number, std::move(text), std::move(value)};
    if (!u.value.has_value() || hasCheck) {
      if (u.value.has_value()) failed_.push_back(key);
    } else if (!strict_ || listed_.count(key) > 0) {
      u.kept = true;
      values.emplace(key, *u.value);
      loaded_.unchecked.push_back(key);
    } else {
      withoutCheck_.push_back(key);
    }
    unconfirmed_.push_back(std::move(u));
  }

  // Once every row is read: the faults found, and the rows no check with their key confirmed.
  std::vector<Unconfirmed> Finish() {
    if (outOfOrder_) loaded_.faults.emplace_back("keys out of order");
    if (!twice_.empty()) loaded_.faults.push_back("keys stored twice: " + JoinKeys(twice_));
    if (!failed_.empty()) loaded_.faults.push_back("values that failed their checks: " + JoinKeys(failed_));
    if (!withoutCheck_.empty()) loaded_.faults.push_back("values without their checks: " + JoinKeys(withoutCheck_));
    return std::move(unconfirmed_);
  }

 private:
  Loaded& loaded_;
  std::vector<CheckRow>& checks_;
  const std::unordered_set<std::string>& listed_;
  const bool strict_;
  std::unordered_multimap<std::string_view, std::size_t> checksByKey_;
  std::vector<Unconfirmed> unconfirmed_;
  std::vector<std::string> failed_, withoutCheck_, twice_;
  bool outOfOrder_ = false;
  std::string previous_;
  bool first_ = true;
};

// A check left over names a value whose row, or the check's own key, was damaged: it confirms
// that value under the right key. Then counts what the faults cost.
void MatchLeftoverChecks(Loaded& loaded, const std::vector<CheckRow>& checks, std::vector<Unconfirmed>& unconfirmed) {
  auto& values = loaded.values;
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
}

}  // namespace

Loaded LoadAll(sqlite3* db) {
  CheckFile(db);
  Loaded loaded;
  const auto schema = ReadSchema(db, loaded);
  const auto has = [&](const char* table) {
    const auto it = schema.find(table);
    return it != schema.end() && it->second.first == "table";
  };
  std::vector<CheckRow> checks;
  if (has(kChecks)) checks = ReadChecks(db, loaded);
  std::unordered_set<std::string> listed;
  if (has(kUnchecked)) {
    ForEachRow(db, "SELECT * FROM prefs_unchecked", [&](sqlite3_stmt* row) { listed.insert(StringColumn(row, 0)); });
  }
  loaded.listed = !listed.empty();
  if (has(kNotices)) {
    ForEachRow(db, "SELECT notice, detail, aside FROM prefs_notice ORDER BY rowid", [&](sqlite3_stmt* row) {
      loaded.notes.push_back(Note{StringColumn(row, 0), StringColumn(row, 1), StringColumn(row, 2)});
    });
  }
  // Every value without a check is damage unless another writer is known to have written it.
  ValueReader reader(loaded, checks, listed, has(kChecks) && has(kUnchecked));
  ForEachRow(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) { reader.Row(row); });
  std::vector<Unconfirmed> unconfirmed = reader.Finish();
  MatchLeftoverChecks(loaded, checks, unconfirmed);
  return loaded;
}

}  // namespace chestsim::store
