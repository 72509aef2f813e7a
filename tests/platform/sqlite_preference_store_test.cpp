#include "platform/sqlite_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include <fmt/core.h>

namespace chestsim {
namespace {

namespace fs = std::filesystem;

// A fresh, empty directory per test, removed afterwards.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("chestsim-store-{}-{}-{}", info->test_suite_name(), info->name(), ::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path DbPath() const { return dir_ / SqlitePreferenceStore::kDatabaseName; }

  // Files in the directory whose name starts with the database's name and ".corrupt-".
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) found.push_back(entry.path());
    }
    return found;
  }

  fs::path dir_;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs `body` in a child process; returns its exit status (or -signal).
template <class F>
int InChild(F body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 3;
    try {
      code = body();
    } catch (...) {
      code = 4;
    }
    std::_Exit(code);  // no destructors: whatever is pending stays uncommitted
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(SqliteStoreTest, ValuesKeepTypeAndBitsAcrossReopen) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::pair<std::string, std::int32_t>> ints = {{"zero", 0}, {"neg", -1}, {"min", kMin}, {"max", kMax},
                                                                  {"gold", 123456789}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"third", 1.0f / 3.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"negzero", -0.0f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::bit_cast<float>(0x7fc01234u)},  // a quiet NaN with a payload
      {"avg", 3.14159274f}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"cards", "Tulvane,3,4,1;Orrisk,1,0,0;"},
      {"utf8", "Zéphyr \xE2\x9C\xA8 \xF0\x9F\x83\x8F"},
      {"nul", std::string("a\0b", 3)},
      {"Key", "upper"},
      {"key", "lower"}};
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (const auto& [k, v] : ints) store->SetInt(k, v);
    for (const auto& [k, v] : floats) store->SetFloat(k, v);
    for (const auto& [k, v] : strings) store->SetString(k, v);
    store->Commit();
    EXPECT_FALSE(store->Dirty());
  }
  auto store = SqlitePreferenceStore::Open(dir_);
  for (const auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 42), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(Bits(store->GetFloat(k, 42.0f)), Bits(v)) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(store->GetString(k, "fallback"), v) << k;
  EXPECT_EQ(store->Entries().size(), ints.size() + floats.size() + strings.size());
  EXPECT_FALSE(store->HasKey("KEY"));
}

TEST_F(SqliteStoreTest, ReadsOfAbsentOrOtherTypedKeysGiveTheDefault) {
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "7");
  store->Commit();
  store = nullptr;
  store = SqlitePreferenceStore::Open(dir_);

  EXPECT_EQ(store->GetInt("f", -3), -3);
  EXPECT_EQ(store->GetInt("s", -3), -3);
  EXPECT_EQ(store->GetFloat("i", 9.5f), 9.5f);
  EXPECT_EQ(store->GetFloat("s"), 0.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetString("f"), "");
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetInt("I", 5), 5);  // keys are case-sensitive
  EXPECT_TRUE(store->HasKey("i"));
  EXPECT_FALSE(store->HasKey("absent"));

  // A write of another type replaces the value and its type.
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  store->Commit();
  store = nullptr;
  store = SqlitePreferenceStore::Open(dir_);
  EXPECT_EQ(store->GetString("i"), "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
}

TEST_F(SqliteStoreTest, WritesAreSeenAtOnceAndCommitClearsDirty) {
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_FALSE(store->Dirty());
  store->SetInt("gold", 5);
  EXPECT_TRUE(store->Dirty());
  EXPECT_EQ(store->GetInt("gold"), 5);
  store->SetInt("gold", 6);
  EXPECT_EQ(store->GetInt("gold"), 6);
  store->Commit();
  EXPECT_FALSE(store->Dirty());
  store->Commit();  // nothing to write
  EXPECT_FALSE(store->Dirty());
  using ::testing::Pair;
  store->SetString("b", "x");
  store->SetFloat("a", 1.5f);
  EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("a", PreferenceValue(1.5f)),
                                                      Pair("b", PreferenceValue(std::string("x"))),
                                                      Pair("gold", PreferenceValue(std::int32_t{6}))));
}

// A write of the value a key holds changes nothing; floats count as equal only bit for bit.
TEST_F(SqliteStoreTest, RewritingTheSameValueLeavesTheStoreClean) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float otherNan = std::bit_cast<float>(std::bit_cast<std::uint32_t>(nan) | 1u);
  struct Case {
    const char* what;
    PreferenceValue before;
    PreferenceValue after;
    bool changes;
  };
  const Case cases[] = {
      {"same int", std::int32_t{5}, std::int32_t{5}, false},
      {"other int", std::int32_t{5}, std::int32_t{6}, true},
      {"same string", std::string("a!1"), std::string("a!1"), false},
      {"longer string", std::string("a!1"), std::string("a!1;"), true},
      {"same float", 2.5f, 2.5f, false},
      {"zero to minus zero", 0.0f, -0.0f, true},
      {"same NaN", nan, nan, false},
      {"other NaN", nan, otherNan, true},
      {"int to float of the same number", std::int32_t{1}, 1.0f, true},
      {"empty string to int 0", std::string(), std::int32_t{0}, true},
  };
  auto store = SqlitePreferenceStore::Open(dir_);
  auto set = [&](const PreferenceValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) store->SetInt("k", *i);
    if (const auto* f = std::get_if<float>(&v)) store->SetFloat("k", *f);
    if (const auto* s = std::get_if<std::string>(&v)) store->SetString("k", *s);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set(c.before);
    store->Commit();
    set(c.after);
    EXPECT_EQ(store->Dirty(), c.changes);
    store->Commit();
    store = nullptr;
    store = SqlitePreferenceStore::Open(dir_);
    const PreferenceValue& expected = c.changes ? c.after : c.before;
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].second.index(), expected.index());
    if (const auto* f = std::get_if<float>(&expected)) {
      EXPECT_EQ(Bits(std::get<float>(entries[0].second)), Bits(*f));
    } else {
      EXPECT_EQ(entries[0].second, expected);
    }
  }
}

// While the store is open no other connection reads or writes its file, so nothing can change a
// row behind its back; once it is closed, the file is open to all again.
TEST_F(SqliteStoreTest, NoOtherConnectionReadsOrWritesTheFileWhileTheStoreIsOpen) {
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("kept", 1);
  store->Commit();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  for (const char* sql : {"SELECT count(*) FROM prefs", "UPDATE prefs SET value = 99 WHERE key = 'kept'"}) {
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr) & 0xff, SQLITE_BUSY) << sql;
  }
  store->SetInt("kept", 2);
  store->Commit();
  store = nullptr;
  EXPECT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 99 WHERE key = 'kept'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("kept"), 99);
}

// The count of writes moves with every Set and DeleteAll call, also one that changes nothing, and
// with nothing else: a writer that noted it knows whether anything else wrote since.
TEST_F(SqliteStoreTest, WriteCountMovesWithEveryWriteAndNothingElse) {
  auto store = SqlitePreferenceStore::Open(dir_);
  const auto count = [&] { return store->WriteCount().value(); };
  const std::uint64_t start = count();
  store->SetInt("gold", 1);
  store->SetInt("gold", 1);
  store->SetFloat("f", 0.5f);
  store->SetString("s", "x");
  EXPECT_EQ(count(), start + 4);
  static_cast<void>(store->GetInt("gold"));
  static_cast<void>(store->HasKey("s"));
  static_cast<void>(store->Entries());
  store->Commit();
  EXPECT_EQ(count(), start + 4);
  store->DeleteAll();
  EXPECT_EQ(count(), start + 5);
}

TEST_F(SqliteStoreTest, DestructorCommitsWhatIsPending) {
  SqlitePreferenceStore::Open(dir_)->SetInt("gold", 77);
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 77);
}

TEST_F(SqliteStoreTest, DeleteAllEmptiesTheViewAndTheFileAtTheNextCommit) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (int i = 0; i < 50; ++i) store->SetInt(fmt::format("k{}", i), i);
    store->Commit();
    store->DeleteAll();
    EXPECT_TRUE(store->Dirty());
    EXPECT_FALSE(store->HasKey("k1"));
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("k7", -7);  // a write after the delete survives it
    store->SetString("fresh", "yes");
    store->Commit();
  }
  auto store = SqlitePreferenceStore::Open(dir_);
  using ::testing::Pair;
  EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("fresh", PreferenceValue(std::string("yes"))),
                                                      Pair("k7", PreferenceValue(std::int32_t{-7}))));
  // DeleteAll alone, committed, leaves an empty file.
  store->DeleteAll();
  store->Commit();
  store = nullptr;
  EXPECT_TRUE(SqlitePreferenceStore::Open(dir_)->Entries().empty());
}

TEST_F(SqliteStoreTest, DefaultDirectoryFollowsXdgDataHomeThenHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  const std::string saved_xdg = old_xdg != nullptr ? old_xdg : "";
  const std::string saved_home = old_home != nullptr ? old_home : "";

  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/data/xdg/chestsim"));
  ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
  EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/home/player/.local/share/chestsim"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/home/player/.local/share/chestsim"));

  // Open with no directory uses the default one and creates it.
  ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  SqlitePreferenceStore::Open()->SetInt("gold", 1);
  EXPECT_TRUE(fs::exists(dir_ / "chestsim" / SqlitePreferenceStore::kDatabaseName));

  if (old_xdg != nullptr) ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  if (old_home != nullptr) ::setenv("HOME", saved_home.c_str(), 1); else ::unsetenv("HOME");
}

TEST_F(SqliteStoreTest, OpenFailsClearlyWhenTheDirectoryCannotBeMade) {
  WriteBytes(dir_ / "file", "x");
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_ / "file"), StoreError);
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_ / "file" / "sub"), StoreError);
}

TEST_F(SqliteStoreTest, AFailedCommitThrowsWritesNothingAndStaysPending) {
  // In a child whose files may not grow: the next commit cannot extend the log and fails.
  const auto failingCommit = [this](bool retry) {
    return InChild([&] {
      auto store = SqlitePreferenceStore::Open(dir_);
      store->SetInt("gold", 1);
      store->Commit();
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      rlimit small = limit;
      small.rlim_cur = fs::file_size(fs::path(DbPath()) += "-wal");
      if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
      store->SetInt("gold", 2);
      store->DeleteAll();
      store->SetInt("gem", 3);
      store->SetString("cards", std::string(20000, 'c'));
      const auto writes = store->WriteCount();
      try {
        store->Commit();
        return 11;
      } catch (const StoreError&) {
      }
      if (store->WriteCount() <= writes) return 14;  // what it holds may no longer be what was written
      if (!store->Dirty() || store->GetInt("gem") != 3 || store->HasKey("gold")) return 12;
      if (!retry) return 0;  // ends without a commit
      ::setrlimit(RLIMIT_FSIZE, &limit);
      store->Commit();
      return store->Dirty() ? 13 : 0;
    });
  };
  ASSERT_EQ(failingCommit(false), 0);
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    using ::testing::Pair;
    EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("gold", PreferenceValue(std::int32_t{1}))));
  }
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  ASSERT_EQ(failingCommit(true), 0);
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_EQ(store->GetInt("gem"), 3);
  EXPECT_EQ(store->GetString("cards"), std::string(20000, 'c'));
  EXPECT_FALSE(store->HasKey("gold"));
}

// --- damaged database files ---------------------------------------------------------------

// Builds a real store with enough rows to span many pages, closed (so the log is folded in).
void FillStore(const fs::path& dir) {
  auto store = SqlitePreferenceStore::Open(dir);
  for (int i = 0; i < 2000; ++i) store->SetString(fmt::format("key{:04}", i), std::string(100, 'a' + static_cast<char>(i % 26)));
  store->Commit();
}

void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::int64_t QueryNumber(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  std::int64_t result = -1;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      result = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

std::int64_t PageSize(const fs::path& path) { return QueryNumber(path, "PRAGMA page_size"); }

struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& dir, const fs::path& db);
};

const DamageCase kDamageCases[] = {
    {"garbage",
     [](const fs::path&, const fs::path& db) {
       std::string junk;
       for (int i = 0; i < 300; ++i) junk += "this is not a database, just some text\n";
       WriteBytes(db, junk);
     }},
    {"short garbage", [](const fs::path&, const fs::path& db) { WriteBytes(db, "x"); }},
    {"truncated",
     [](const fs::path& dir, const fs::path& db) {
       FillStore(dir);
       fs::resize_file(db, fs::file_size(db) / 2);
     }},
    {"truncated inside the header",
     [](const fs::path& dir, const fs::path& db) {
       FillStore(dir);
       fs::resize_file(db, 60);
     }},
    {"overwritten page",
     [](const fs::path& dir, const fs::path& db) {
       FillStore(dir);
       std::string bytes = ReadBytes(db);
       for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i) bytes[i] = '\xA5';
       WriteBytes(db, bytes);
     }},
    {"another application's database",
     [](const fs::path&, const fs::path& db) { RunSql(db, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"); }},
    {"wrong schema",
     [](const fs::path&, const fs::path& db) {
       RunSql(db, "PRAGMA application_id = 1128813396; PRAGMA user_version = 1; CREATE TABLE prefs (key TEXT, value)");
     }},
};

class DamagedStoreTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
  GetParam().damage(dir_, DbPath());
  const std::string original = ReadBytes(DbPath());
  ASSERT_FALSE(original.empty());

  ::testing::internal::CaptureStderr();
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("gold", 99);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, ::testing::HasSubstr("moved to"));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), original);
  EXPECT_THAT(said, ::testing::HasSubstr(aside[0].string()));

  // The fresh store works and is not moved again.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 99);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// A long value whose tail lies alone on an overflow page, zeroed there: SQLite's checks find
// nothing wrong, but the value fails its own check. The file is kept aside exactly as it was, the
// open says so once, the other values carry on, and nothing is ever written over the original.
TEST_F(SqliteStoreTest, AValueDamagedOnItsOverflowPageIsKeptAsideNotWrittenBack) {
  const std::string tail = "<<the last records of the collection>>";
  const std::string cards = std::string(9000, 'c') + tail;
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (int i = 0; i < 200; ++i) store->SetInt(fmt::format("counter{:03}", i), i);
    store->SetFloat("AvgElixir", 3.25f);
    store->SetString("cards", cards);
  }
  std::string bytes = ReadBytes(DbPath());
  const std::size_t at = bytes.rfind(tail);
  ASSERT_NE(at, std::string::npos);
  const auto kPage = static_cast<std::size_t>(PageSize(DbPath()));
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at / kPage * kPage),
            bytes.begin() + static_cast<std::ptrdiff_t>(at / kPage * kPage + kPage), '\0');
  WriteBytes(DbPath(), bytes);
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &raw), SQLITE_OK);
    char** table = nullptr;
    int rows = 0, cols = 0;
    ASSERT_EQ(sqlite3_get_table(raw, "PRAGMA quick_check", &table, &rows, &cols, nullptr), SQLITE_OK);
    EXPECT_STREQ(table[1], "ok") << "the damage is one that SQLite's check finds";
    sqlite3_free_table(table);
    sqlite3_close(raw);
  }

  ::testing::internal::CaptureStderr();
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    EXPECT_FALSE(store->HasKey("cards"));
    EXPECT_EQ(store->GetInt("counter123"), 123);
    EXPECT_EQ(store->GetFloat("AvgElixir"), 3.25f);
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_THAT(store->Notices()[0], ::testing::HasSubstr("damaged values (cards)"));
    store->SetString("cards", "Tulvane 1 0");  // the next tap writes a collection again
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_THAT(said, ::testing::HasSubstr(aside[0].string()));
  EXPECT_EQ(ReadBytes(aside[0]), bytes);

  ::testing::internal::CaptureStderr();
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    EXPECT_EQ(store->GetString("cards"), "Tulvane 1 0");
    EXPECT_EQ(store->GetInt("counter007"), 7);
    EXPECT_TRUE(store->Notices().empty());
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadBytes(AsideFiles().at(0)), bytes);
}

// Files written by a release without value checks load as before, and what this store writes
// stays readable there: the values table keeps its exact form, and a value written without a
// check afterwards is taken as it is, not as damage.
TEST_F(SqliteStoreTest, StoresWithoutValueChecksLoadBothWays) {
  { SqlitePreferenceStore::Open(dir_)->SetString("cards", "Tulvane 1 0"); }
  // A file of that release: no checks, and its writes go to "prefs" only.
  RunSql(DbPath(), "DROP TRIGGER prefs_check_insert; DROP TRIGGER prefs_check_update; DROP TRIGGER prefs_check_delete; "
                   "DROP TABLE prefs_check; INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('gold', 0, 5)");
  { SqlitePreferenceStore::Open(dir_)->SetInt("gem", 6); }
  RunSql(DbPath(), "UPDATE prefs SET value = 'Orrisk 2 1' WHERE key = 'cards'; "
                   "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('gem', 0, 8)");
  ::testing::internal::CaptureStderr();
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store->GetString("cards"), "Orrisk 2 1");
  EXPECT_EQ(store->GetInt("gold"), 5);
  EXPECT_EQ(store->GetInt("gem"), 8);
  EXPECT_TRUE(AsideFiles().empty());
}

std::string DamageCaseName(const ::testing::TestParamInfo<DamageCase>& param) {
  std::string name = param.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, ::testing::ValuesIn(kDamageCases), DamageCaseName);

TEST_F(SqliteStoreTest, EachDamageGetsItsOwnAsideName) {
  for (int round = 0; round < 2; ++round) {
    WriteBytes(DbPath(), fmt::format("garbage number {}", round));
    ::testing::internal::CaptureStderr();
    SqlitePreferenceStore::Open(dir_);
    ::testing::internal::GetCapturedStderr();
  }
  std::vector<std::string> contents;
  for (const auto& path : AsideFiles()) contents.push_back(ReadBytes(path));
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("garbage number 0", "garbage number 1"));
}

TEST_F(SqliteStoreTest, AnEmptyFileIsTakenAsAFreshStore) {
  WriteBytes(DbPath(), "");
  ::testing::internal::CaptureStderr();
  SqlitePreferenceStore::Open(dir_)->SetInt("gold", 3);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 3);
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SqliteStoreTest, AWriteAheadLogWithoutItsDatabaseIsMovedAsideToo) {
  // A writer that dies leaves its last commits in the log only.
  const int code = InChild([&]() -> int {
    auto store = SqlitePreferenceStore::Open(dir_);
    store->SetInt("gold", 5);
    store->Commit();
    std::_Exit(0);
  });
  ASSERT_EQ(code, 0);
  const fs::path wal = fs::path(DbPath()) += "-wal";
  const std::string log = ReadBytes(wal);
  ASSERT_FALSE(log.empty());
  fs::remove(DbPath());

  ::testing::internal::CaptureStderr();
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("write-ahead log without its database"));
  EXPECT_FALSE(store->HasKey("gold"));
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.ends_with("-wal")) kept = ReadBytes(entry.path()) == log;
  }
  EXPECT_TRUE(kept);
}

// --- the write-ahead log -------------------------------------------------------------------

// No other reader can hold a snapshot that keeps checkpoints from rewinding the log: even long
// values, committed one after another, leave the log within its size limit.
TEST_F(SqliteStoreTest, TheLogStaysWithinItsLimitWhileAnotherReaderTries) {
  const fs::path wal = fs::path(DbPath()) += "-wal";
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("gold", 1);
  store->Commit();
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &reader), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int i = 0; i < 100; ++i) {
    store->SetString("cards", std::string(64000, static_cast<char>('a' + i % 26)));
    store->Commit();
    ASSERT_LE(fs::file_size(wal), 1u << 20) << "commit " << i;
  }
  sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  store = nullptr;
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetString("cards"), std::string(64000, static_cast<char>('a' + 99 % 26)));
}

// A save shaped like a tap's: some 300 numbers and a record list of about 1.5 KB.
void WriteTapShape(PreferenceStore& store, int round) {
  for (int i = 0; i < 300; ++i) store.SetInt(fmt::format("{}{:03}", i % 2 == 0 ? "Card" : "count", i), i == 7 ? round : i);
  std::string cards;
  for (int i = 0; i < 100; ++i) cards += fmt::format("Card{:03}!1!3!{:04};", i, i == 0 ? round % 10000 : i);
  store.SetString("cards", cards);
}

// A tap changes a record of the list and a number or two; its commit logs the page of the values
// and the page of their checks, however the changed keys lie.
TEST_F(SqliteStoreTest, ATapsCommitLogsTwoPages) {
  const fs::path wal = fs::path(DbPath()) += "-wal";
  auto store = SqlitePreferenceStore::Open(dir_);
  WriteTapShape(*store, 0);
  store->Commit();
  const std::int64_t page = PageSize(DbPath());
  ASSERT_GE(page, 8192);
  for (int round = 1; round <= 5; ++round) {
    const auto before = fs::file_size(wal);
    WriteTapShape(*store, round);
    store->SetInt("Card298", round);
    store->Commit();
    EXPECT_EQ(fs::file_size(wal) - before, 2 * static_cast<std::uintmax_t>(page + 24)) << "round " << round;
  }
}

// The log is folded into the database before it reaches its size limit, so it is written over in
// place from then on: it never shrinks and is never grown anew.
TEST_F(SqliteStoreTest, TheLogIsWrittenOverInPlaceInALongSession) {
  const fs::path wal = fs::path(DbPath()) += "-wal";
  auto store = SqlitePreferenceStore::Open(dir_);
  std::uintmax_t peak = 0;
  for (int round = 0; round < 500; ++round) {
    WriteTapShape(*store, round);
    store->Commit();
    const auto size = fs::file_size(wal);
    ASSERT_GE(size, peak) << "the log was cut back at commit " << round;
    peak = size;
  }
  EXPECT_LE(peak, 1u << 20);
  EXPECT_GT(peak, 0u);
}

// A store made on 4 KiB pages (as earlier releases made it) is rebuilt on the store's own pages
// at its first open, once, with every value and its check; what it holds reads the same.
TEST_F(SqliteStoreTest, AStoreOnSmallerPagesIsRebuiltOnceWithEverything) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    WriteTapShape(*store, 42);
    store->SetFloat("AvgElixir", 3.25f);
  }
  RunSql(DbPath(), "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
  ASSERT_EQ(PageSize(DbPath()), 4096);
  std::vector<std::pair<std::string, PreferenceValue>> before;
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    before = store->Entries();
    EXPECT_TRUE(store->Notices().empty());
  }
  EXPECT_EQ(PageSize(DbPath()), 8192);
  EXPECT_EQ(QueryNumber(DbPath(), "SELECT count(*) FROM prefs_check"), static_cast<std::int64_t>(before.size()));
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_EQ(store->Entries(), before);
  EXPECT_EQ(store->GetFloat("AvgElixir"), 3.25f);
  EXPECT_TRUE(store->Notices().empty());
  EXPECT_TRUE(AsideFiles().empty());
}

// --- exclusive use --------------------------------------------------------------------------

TEST_F(SqliteStoreTest, ASecondOpenerInThisProcessIsRefusedAndChangesNothing) {
  auto first = SqlitePreferenceStore::Open(dir_);
  first->SetInt("gold", 10);
  first->Commit();
  first->SetInt("gold", 11);  // pending
  const std::string db_before = ReadBytes(DbPath());
  const std::string wal_before = ReadBytes(fs::path(DbPath()) += "-wal");

  try {
    SqlitePreferenceStore::Open(dir_);
    FAIL() << "second open succeeded";
  } catch (const StoreError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("already in use"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr(std::to_string(::getpid())));
  }
  EXPECT_EQ(ReadBytes(DbPath()), db_before);
  EXPECT_EQ(ReadBytes(fs::path(DbPath()) += "-wal"), wal_before);

  // The first opener is unaffected, and the lock goes with it.
  EXPECT_EQ(first->GetInt("gold"), 11);
  first->Commit();
  first = nullptr;
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 11);
}

TEST_F(SqliteStoreTest, ASecondProcessIsRefused) {
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("gold", 1);
  store->Commit();
  const int code = InChild([&] {
    try {
      SqlitePreferenceStore::Open(dir_);
    } catch (const StoreError&) {
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(code, 0);
  store = nullptr;
  EXPECT_EQ(InChild([&] { return SqlitePreferenceStore::Open(dir_)->GetInt("gold") == 1 ? 0 : 1; }), 0);
}

// The lock is the directory's own: deleting the lock file beside the database while the store is
// open lets no second opener in, and the first keeps working.
TEST_F(SqliteStoreTest, ADeletedLockFileLetsNoSecondOpenerIn) {
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("gold", 1);
  store->Commit();
  ASSERT_TRUE(fs::remove(dir_ / SqlitePreferenceStore::kLockName));
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_), StoreError);
  EXPECT_EQ(InChild([&] {
              try {
                SqlitePreferenceStore::Open(dir_);
              } catch (const StoreError& e) {
                return std::string(e.what()).find("already in use") != std::string::npos ? 0 : 2;
              }
              return 1;
            }),
            0);
  store->SetInt("gold", 2);
  store->Commit();
  store = nullptr;
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 2);
}

// A database path the store did not make is refused and left exactly as it was: a link to a
// missing file (its target is not created either) or something that is not a regular file.
TEST_F(SqliteStoreTest, ADanglingLinkOrANonRegularFileIsRefusedUntouched) {
  const fs::path target = dir_ / "moved-away" / "prefs.db";
  fs::create_symlink(target, DbPath());
  try {
    SqlitePreferenceStore::Open(dir_);
    FAIL() << "a dangling link was accepted";
  } catch (const StoreError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("is a link to " + target.string() + ", which does not exist"));
  }
  EXPECT_TRUE(fs::is_symlink(DbPath()));
  EXPECT_EQ(fs::read_symlink(DbPath()), target);
  EXPECT_FALSE(fs::exists(target.parent_path()));

  fs::remove(DbPath());
  fs::create_directory(DbPath());
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_), StoreError);
  EXPECT_TRUE(fs::is_directory(DbPath()));

  // A link to a store that is there is used as the store.
  fs::remove(DbPath());
  fs::create_directories(target.parent_path());
  { SqlitePreferenceStore::Open(target.parent_path())->SetInt("gold", 7); }
  fs::create_symlink(target, DbPath());
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 7);
}

// --- process death --------------------------------------------------------------------------

TEST_F(SqliteStoreTest, ADeadProcessLeavesItsCommitsAndNothingUncommitted) {
  const int code = InChild([&]() -> int {
    auto store = SqlitePreferenceStore::Open(dir_);
    store->SetInt("gold", 5);
    store->SetString("cards", "Tulvane,2,1,1;");
    store->Commit();
    store->SetInt("gold", 6);
    store->SetInt("gem", 1);
    store->DeleteAll();
    store->SetInt("exp", 9);
    std::_Exit(0);  // dies without committing
  });
  ASSERT_EQ(code, 0);
  auto store = SqlitePreferenceStore::Open(dir_);
  using ::testing::Pair;
  EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("cards", PreferenceValue(std::string("Tulvane,2,1,1;"))),
                                                      Pair("gold", PreferenceValue(std::int32_t{5}))));
}

// A child commits rounds of kKeys keys that all hold the round's number, and reports each
// committed round on a pipe; it is killed at a random instant. Every reopen must find one
// whole round: all keys equal, and no earlier than the last round reported committed.
TEST_F(SqliteStoreTest, AKillDuringCommitsLeavesWholeCommits) {
  constexpr int kKeys = 24;
  std::mt19937 rng(12345);
  int last_seen = 0;
  for (int kill = 0; kill < 6; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      try {
        auto store = SqlitePreferenceStore::Open(dir_);
        for (std::int32_t round = store->GetInt("k0") + 1;; ++round) {
          for (int k = 0; k < kKeys; ++k) store->SetInt(fmt::format("k{}", k), round);
          store->SetFloat("f", static_cast<float>(round) / 7.0f);
          store->SetString("s", std::string(static_cast<std::size_t>(round % 300), 'x') + std::to_string(round));
          if (round % 17 == 0) store->DeleteAll();  // the deletion and the rewrite commit together
          for (int k = 0; k < kKeys; ++k) store->SetInt(fmt::format("k{}", k), round);
          store->SetFloat("f", static_cast<float>(round) / 7.0f);
          store->SetString("s", std::string(static_cast<std::size_t>(round % 300), 'x') + std::to_string(round));
          store->Commit();
          if (::write(fds[1], &round, sizeof round) != sizeof round) std::_Exit(5);
        }
      } catch (...) {
        std::_Exit(4);
      }
    }
    ::close(fds[1]);
    const int wanted = std::uniform_int_distribution<int>(3, 40)(rng);
    int reported = 0;
    for (int got = 0; got < wanted;) {
      std::int32_t round = 0;
      if (::read(fds[0], &round, sizeof round) != sizeof round) break;
      reported = round;
      ++got;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own, status " << status;
    for (std::int32_t round = 0; ::read(fds[0], &round, sizeof round) == sizeof round;) reported = round;
    ::close(fds[0]);

    ::testing::internal::CaptureStderr();
    auto store = SqlitePreferenceStore::Open(dir_);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::int32_t round = store->GetInt("k0");
    EXPECT_GE(round, reported);
    EXPECT_LE(round, reported + 1);
    EXPECT_GT(round, last_seen);
    for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->GetInt(fmt::format("k{}", k)), round) << "key " << k;
    EXPECT_EQ(Bits(store->GetFloat("f")), Bits(static_cast<float>(round) / 7.0f));
    EXPECT_EQ(store->GetString("s"), std::string(static_cast<std::size_t>(round % 300), 'x') + std::to_string(round));
    EXPECT_EQ(store->Entries().size(), static_cast<std::size_t>(kKeys + 2));
    last_seen = round;
  }
  EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
}  // namespace chestsim
