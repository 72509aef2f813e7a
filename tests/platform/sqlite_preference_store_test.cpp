#include "platform/sqlite_preference_store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "support/store_faults.h"

namespace chestsim {
namespace {

namespace fs = std::filesystem;
using testing::InChild;
using testing::PageSize;
using testing::ReadBytes;
using testing::WriteBytes;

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

  std::vector<fs::path> AsideFiles() const { return testing::AsideFiles(dir_); }

  fs::path dir_;
};

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(SqliteStoreTest, ValuesKeepTypeAndBitsAcrossReopen) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::pair<std::string, std::int32_t>> ints = {
      {"zero", 0}, {"neg", -1}, {"min", kMin}, {"max", kMax}, {"gold", 123456789}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"third", 1.0f / 3.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"negzero", -0.0f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::bit_cast<float>(0x7fc01234u)},  // a quiet NaN with a payload
      {"avg", 3.14159274f}};
  const std::vector<std::pair<std::string, std::string>> strings = {{"empty", ""},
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
  EXPECT_THAT(store->Entries(),
              ::testing::ElementsAre(Pair("a", PreferenceValue(1.5f)), Pair("b", PreferenceValue(std::string("x"))),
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
  EXPECT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 99 WHERE key = 'kept'", nullptr, nullptr, nullptr),
            SQLITE_OK);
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

  if (old_xdg != nullptr)
    ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (old_home != nullptr)
    ::setenv("HOME", saved_home.c_str(), 1);
  else
    ::unsetenv("HOME");
}

TEST_F(SqliteStoreTest, OpenFailsClearlyWhenTheDirectoryCannotBeMade) {
  WriteBytes(dir_ / "file", "x");
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_ / "file"), StoreError);
  EXPECT_THROW(SqlitePreferenceStore::Open(dir_ / "file" / "sub"), StoreError);
}

// A failed commit changes nothing: the file holds none of it and the view takes every write
// since the last commit back (a DeleteAll included), so a later commit cannot write it either.
// Its message says in one line which file could not be saved to, and why.
TEST_F(SqliteStoreTest, AFailedCommitThrowsAndChangesNothing) {
  const std::string message =
      "cannot save to " + DbPath().string() + ": the disk could not be written (disk I/O error)";
  // In a child whose files may not grow: a commit that has to extend the log fails.
  {
    const int code = InChild([&] {
      auto store = SqlitePreferenceStore::Open(dir_);
      store->SetInt("gold", 1);
      store->SetFloat("avg", 2.5f);
      store->Commit();
      const auto committed = store->Entries();
      {
        const testing::FileSizeLimit small(fs::file_size(fs::path(DbPath()) += "-wal"));
        if (!small.Ok()) return 10;
        const std::function<void()> batches[] = {
            [&] {
              store->SetInt("gold", 2);
              store->DeleteAll();
              store->SetInt("gem", 3);
              store->SetString("cards", std::string(20000, 'c'));
            },
            [&] {
              store->SetString("gold", "now a text");
              store->SetFloat("avg", 3.5f);
              store->SetString("cards", std::string(20000, 'd'));
            },
        };
        for (const auto& batch : batches) {
          batch();
          const auto writes = store->WriteCount();
          try {
            store->Commit();
            return 11;
          } catch (const StoreError& e) {
            if (e.what() != message) return 14;
          }
          if (store->WriteCount() <= writes) return 12;  // what it holds may no longer be what was written
          if (store->Dirty() || store->Entries() != committed) return 13;
        }
      }
      store->SetInt("gem", 4);
      store->Commit();
      return 0;
    });
    ASSERT_EQ(code, 0);
    using ::testing::Pair;
    EXPECT_THAT(
        SqlitePreferenceStore::Open(dir_)->Entries(),
        ::testing::ElementsAre(Pair("avg", PreferenceValue(2.5f)), Pair("gem", PreferenceValue(std::int32_t{4})),
                               Pair("gold", PreferenceValue(std::int32_t{1}))));
  }
}

// Runs `body` in a child in which `dir` is a file system of its own of `bytes` bytes, a disk
// that fills up; 99 when this machine lets no test mount one (not root).
template <class F>
int OnASmallDisk(const fs::path& dir, std::size_t bytes, F body) {
  return InChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0) {
      return 99;
    }
    return body();
  });
}

// Fills the rest of the disk that holds `dir`.
void FillDisk(const fs::path& dir) {
  std::FILE* f = std::fopen((dir / "filler").c_str(), "wb");
  if (f == nullptr) return;
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
  }
  std::fclose(f);
}

// A commit on a disk that is full says so; once there is room again, the next commit saves.
TEST_F(SqliteStoreTest, ACommitOnAFullDiskSaysTheDiskIsFull) {
  const std::string message = "cannot save to " + DbPath().string() + ": the disk is full (database or disk is full)";
  const int code = OnASmallDisk(dir_, 512 * 1024, [&] {
    auto store = SqlitePreferenceStore::Open(dir_);
    store->SetInt("gold", 1);
    store->Commit();
    FillDisk(dir_);
    store->SetString("cards", std::string(40000, 'c'));
    try {
      store->Commit();
      return 11;
    } catch (const StoreError& e) {
      if (e.what() != message) {
        std::fprintf(stderr, "%s\n", e.what());
        return 12;
      }
    }
    fs::remove(dir_ / "filler");
    store->SetInt("gold", 2);
    store->Commit();
    store = nullptr;
    return SqlitePreferenceStore::Open(dir_)->GetInt("gold") == 2 ? 0 : 13;
  });
  if (code == 99) GTEST_SKIP() << "no file system of its own can be mounted here";
  EXPECT_EQ(code, 0);
}

// --- damaged database files ---------------------------------------------------------------

// Builds a real store with enough rows to span many pages, closed (so the log is folded in).
void FillStore(const fs::path& dir) {
  auto store = SqlitePreferenceStore::Open(dir);
  for (int i = 0; i < 2000; ++i)
    store->SetString(fmt::format("key{:04}", i), std::string(100, 'a' + static_cast<char>(i % 26)));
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
    store->ForgetNotices();  // said
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The notice in plain words on one line, then what was wrong on a second.
  EXPECT_THAT(said, ::testing::StartsWith("chestsim: Your saved progress could not be read, so the game starts over "
                                          "and none of it was kept. The damaged file was kept as "));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_THAT(said, ::testing::HasSubstr("\nchestsim: what was wrong with " + DbPath().string() + ": "));

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), original);
  EXPECT_THAT(said, ::testing::HasSubstr(aside[0].string()));
  EXPECT_FALSE(fs::exists(fs::path(aside[0]) += "-wal")) << "an empty log is not kept beside it";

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
    EXPECT_EQ(store->Notices()[0],
              "Part of your saved progress was damaged: 1 of your 202 saved values failed its check and was left out. "
              "The other 201 were kept, and the game goes on from them.\nThe damaged file was kept as\n" +
                  AsideFiles().at(0).string());
    store->SetString("cards", "Tulvane 1 0");  // the next tap writes a collection again
    store->ForgetNotices();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_THAT(said, ::testing::HasSubstr("\nchestsim: what was wrong with " + DbPath().string() +
                                         ": values that failed their checks: cards\n"));
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_THAT(said, ::testing::HasSubstr(aside[0].string()));
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
  EXPECT_FALSE(fs::exists(fs::path(aside[0]) += "-wal"));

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

// The notice counts what was kept and lost in words that fit the numbers: one value or many,
// none lost, some or all.
TEST_F(SqliteStoreTest, TheNoticeSaysWhatWasKeptInWordsThatFitTheNumbers) {
  struct Case {
    int values;   // stored, named v0, v1, ...
    int damaged;  // the first ones, each with its check made wrong
    const char* said;
  };
  const Case cases[] = {
      {0, 0, "The file of your saved progress was damaged, but it held no saved values: nothing was lost."},
      {1, 0, "The file of your saved progress was damaged, but its only saved value passed its check and was kept."},
      {3, 0,
       "The file of your saved progress was damaged, but every saved value in it passed its check: all 3 saved "
       "values were kept."},
      {1, 1,
       "Your saved progress was damaged: its only saved value failed its check, so the game starts over and none of "
       "it was kept."},
      {2, 2,
       "Your saved progress was damaged: all 2 saved values failed their checks, so the game starts over and none "
       "of it was kept."},
      {2, 1,
       "Part of your saved progress was damaged: 1 of your 2 saved values failed its check and was left out. The "
       "other one was kept, and the game goes on from it."},
      {3, 2,
       "Part of your saved progress was damaged: 2 of your 3 saved values failed their checks and were left out. "
       "The other one was kept, and the game goes on from it."},
      {3, 1,
       "Part of your saved progress was damaged: 1 of your 3 saved values failed its check and was left out. The "
       "other 2 were kept, and the game goes on from them."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      auto store = SqlitePreferenceStore::Open(dir_);
      for (int i = 0; i < c.values; ++i) store->SetInt(fmt::format("v{}", i), i);
    }
    // Undamaged values need some other damage for a notice: a trigger's text, changed but valid.
    RunSql(DbPath(), c.damaged > 0
                         ? fmt::format("UPDATE prefs_check SET sum = sum + 1 WHERE key < 'v{}'", c.damaged).c_str()
                         : "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, ' END', "
                           "'  END') WHERE name = 'prefs_check_insert'");
    ::testing::internal::CaptureStderr();
    const auto store = SqlitePreferenceStore::Open(dir_);
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_EQ(store->Notices()[0],
              std::string(c.said) + "\nThe damaged file was kept as\n" + AsideFiles().at(0).string());
    EXPECT_EQ(store->Entries().size(), static_cast<std::size_t>(c.values - c.damaged));
  }
}

// A row gone from beside its partner, where only one rule of the checks sees it: a check left
// without its value (the value's row lost), and a value of ours left without its check. Each is
// damage: the file is kept aside and the other values go on.
TEST_F(SqliteStoreTest, ARowMissingBesideItsPartnerIsDamage) {
  struct Case {
    const char* sql;  // run with the triggers off, as damage does not run them
    const char* detail;
  };
  const Case cases[] = {
      {"DELETE FROM prefs WHERE key = 'gold'", "checks without their values: gold"},
      {"DELETE FROM prefs_check WHERE key = 'gold'", "values without their checks: gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::pair<std::string, PreferenceValue>> kept;
    {
      auto store = SqlitePreferenceStore::Open(dir_);
      store->SetString("cards", "Tulvane!1!3!0004;");
      store->SetInt("gem", 4);
      kept = store->Entries();
      store->SetInt("gold", 40);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
    ::testing::internal::CaptureStderr();
    const auto store = SqlitePreferenceStore::Open(dir_);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, ::testing::HasSubstr(fmt::format("what was wrong with {}: {}\n", DbPath().string(), c.detail)));
    ASSERT_EQ(store->Notices().size(), 1u);
    EXPECT_THAT(store->Notices()[0], ::testing::StartsWith("Part of your saved progress was damaged: 1 of your 3"));
    EXPECT_EQ(store->Entries(), kept);
    EXPECT_EQ(AsideFiles().size(), 1u);
  }
}

// Files written by a release without value checks load as before, and what this store writes
// stays readable there: the values table keeps its exact form, and a value written without a
// check afterwards is taken as it is, not as damage.
TEST_F(SqliteStoreTest, StoresWithoutValueChecksLoadBothWays) {
  { SqlitePreferenceStore::Open(dir_)->SetString("cards", "Tulvane 1 0"); }
  // A file of that release: no checks, and its writes go to "prefs" only.
  RunSql(DbPath(),
         "DROP TRIGGER prefs_check_insert; DROP TRIGGER prefs_check_update; DROP TRIGGER prefs_check_delete; "
         "DROP TABLE prefs_check; INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('gold', 0, 5)");
  { SqlitePreferenceStore::Open(dir_)->SetInt("gem", 6); }
  RunSql(DbPath(),
         "UPDATE prefs SET value = 'Orrisk 2 1' WHERE key = 'cards'; "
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

// An empty database, or an empty log without a database, holds nothing to keep.
TEST_F(SqliteStoreTest, AnEmptyFileIsTakenAsAFreshStore) {
  const fs::path wal = fs::path(DbPath()) += "-wal";
  const std::vector<std::vector<fs::path>> cases = {{DbPath()}, {DbPath(), wal}, {wal}};
  for (const auto& empty : cases) {
    SCOPED_TRACE(empty.size() == 2 ? "both empty" : empty[0].filename().string() + " empty");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const fs::path& file : empty) WriteBytes(file, "");
    ::testing::internal::CaptureStderr();
    SqlitePreferenceStore::Open(dir_)->SetInt("gold", 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 3);
    for (const auto& entry : fs::directory_iterator(dir_)) {
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
  }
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

// --- the rescue of a store with damaged values ------------------------------------------------

// The rescue's steps, as a test sees them: each is recorded, and the process ends at step number
// g_stopAt (from 0) as a kill there would end it.
std::vector<std::string> g_steps;
int g_stopAt = -1;
void RecordStep(std::string_view step) {
  if (static_cast<int>(g_steps.size()) == g_stopAt) std::_Exit(0);
  g_steps.emplace_back(step);
}

// A store of 52 values whose last change, a check of "count07" made wrong, lies in the log of a
// writer that died before folding it in.
class RescueTest : public SqliteStoreTest {
 protected:
  void SetUp() override {
    SqliteStoreTest::SetUp();
    {
      auto store = SqlitePreferenceStore::Open(dir_);
      for (int i = 0; i < 50; ++i) store->SetInt(fmt::format("count{:02}", i), i * 7 + 2);
      store->SetFloat("AvgElixir", 3.25f);
      store->SetString("cards", std::string(3000, 'c'));
      expected_ = store->Entries();
    }
    expected_.erase(
        std::find_if(expected_.begin(), expected_.end(), [](const auto& e) { return e.first == "count07"; }));
    ASSERT_EQ(InChild([&] {
                sqlite3* db = nullptr;
                if (sqlite3_open(DbPath().c_str(), &db) != SQLITE_OK) return 1;
                return sqlite3_exec(db, "UPDATE prefs_check SET sum = sum + 1 WHERE key = 'count07'", nullptr, nullptr,
                                    nullptr);
              }),
              0);
    db_ = ReadBytes(DbPath());
    wal_ = ReadBytes(Wal(DbPath()));
    ASSERT_FALSE(wal_.empty());
  }

  static fs::path Wal(const fs::path& db) { return fs::path(db) += "-wal"; }

  // The damaged store as it was before any open.
  void Restore() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteBytes(DbPath(), db_);
    WriteBytes(Wal(DbPath()), wal_);
  }

  // The next start has every value that passed its check, says what happened unless an earlier
  // start said it (`told`: whether it must say it; none: it may), and keeps the damaged database
  // and its log aside as they were.
  void ExpectRescued(std::optional<bool> told) {
    ::testing::internal::CaptureStderr();
    {
      auto store = SqlitePreferenceStore::Open(dir_);
      EXPECT_EQ(store->Entries(), expected_);
      if (told.value_or(!store->Notices().empty())) {
        ASSERT_EQ(store->Notices().size(), 1u);
        EXPECT_THAT(store->Notices()[0],
                    ::testing::StartsWith("Part of your saved progress was damaged: 1 of your 52 saved values failed "
                                          "its check and was left out. The other 51 were kept"));
      } else {
        EXPECT_TRUE(store->Notices().empty());
      }
      store->ForgetNotices();
    }
    ::testing::internal::GetCapturedStderr();
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), db_);
    EXPECT_EQ(ReadBytes(Wal(aside[0])), wal_);
    EXPECT_FALSE(fs::exists(fs::path(DbPath()) += ".new"));
    auto again = SqlitePreferenceStore::Open(dir_);
    EXPECT_EQ(again->Entries(), expected_);
    EXPECT_TRUE(again->Notices().empty()) << "said once";
  }

  std::string db_, wal_;
  std::vector<std::pair<std::string, PreferenceValue>> expected_;
};

// A process killed at any step of the rescue, or after it while the notice is being said, leaves a
// store that the next start finishes or rescues again: it goes on with every value that passed,
// and the user is told. Only a notice said is forgotten.
TEST_F(RescueTest, AKillAtAnyStepLosesNothingAndIsReported) {
  SqlitePreferenceStore::SetStepHook(RecordStep);
  g_steps.clear();
  g_stopAt = -1;
  ::testing::internal::CaptureStderr();
  SqlitePreferenceStore::Open(dir_)->ForgetNotices();
  ::testing::internal::GetCapturedStderr();
  const std::vector<std::string> steps = g_steps;
  EXPECT_THAT(steps, ::testing::ElementsAre("write", "first sync", "move aside", "move log", "rename", "second sync",
                                            "forget notice"));
  for (std::size_t stop = 0; stop < steps.size(); ++stop) {
    SCOPED_TRACE("killed at " + steps[stop]);
    Restore();
    g_steps.clear();
    g_stopAt = static_cast<int>(stop);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(InChild([&] {
                SqlitePreferenceStore::Open(dir_)->ForgetNotices();
                return 5;  // the rescue ran past the step
              }),
              0);
    ::testing::internal::GetCapturedStderr();
    g_stopAt = -1;
    ExpectRescued(true);
  }
  SqlitePreferenceStore::SetStepHook(nullptr);

  // Killed by the write of the notice to stderr (a pipe whose reader has gone).
  Restore();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(InChild([&] {
              int pipeFds[2];
              if (::pipe(pipeFds) != 0 || ::close(pipeFds[0]) != 0 || ::dup2(pipeFds[1], STDERR_FILENO) < 0) return 6;
              ::signal(SIGPIPE, SIG_DFL);
              SqlitePreferenceStore::Open(dir_)->ForgetNotices();
              return 5;
            }),
            -SIGPIPE);
  ::testing::internal::GetCapturedStderr();
  ExpectRescued(true);
}

// A disk that fills during the rescue leaves the damaged store where it is (the start fails and
// says why), or a rescued store that still says what happened; the next start goes on with
// every value that passed, either way.
TEST_F(RescueTest, AFullDiskLosesNothingAndIsReported) {
  const auto page = static_cast<rlim_t>(PageSize(DbPath()));
  const rlim_t limits[] = {0, 100, page, 2 * page, 3 * page, 5 * page, 8 * page, 16 * page};
  std::set<int> outcomes;
  for (const rlim_t limit : limits) {
    SCOPED_TRACE(fmt::format("files limited to {} bytes", limit));
    Restore();
    ::testing::internal::CaptureStderr();
    const int code = InChild([&] {
      const testing::FileSizeLimit small(limit);
      if (!small.Ok()) return 10;
      try {
        const auto store = SqlitePreferenceStore::Open(dir_);
        store->ForgetNotices();
        return store->Notices().size() == 1 ? 1 : 11;
      } catch (const StoreError& e) {
        // It says which file, and why: no room for the store to go on from.
        const std::string said = e.what();
        return said.find(DbPath().string() +
                         " is damaged, and no store to go on from can be built beside it: the "
                         "disk could not be written") != std::string::npos
                   ? 0
                   : 12;
      }
    });
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(code == 0 || code == 1) << code;
    outcomes.insert(code);
    if (code == 0) {
      // Nothing moved: the damaged store is as it was.
      EXPECT_EQ(ReadBytes(DbPath()), db_);
      EXPECT_EQ(ReadBytes(Wal(DbPath())), wal_);
      EXPECT_TRUE(AsideFiles().empty());
      ExpectRescued(true);
    } else {
      ExpectRescued(std::nullopt);  // said in the child; again here if it could not be forgotten there
    }
  }
  EXPECT_EQ(outcomes, (std::set<int>{0, 1})) << "the limits reach both outcomes";
}

// --- damage only the checks can find ----------------------------------------------------------

// Where a value row lies in the file: the byte of its value's serial type in the record header
// (a flip there changes the value too: 8 and 9 stand for 0 and 1 with no bytes of their own), and
// the value's own bytes. The row is the record [4, key, type, value] headed by one-byte serial
// types, so keys and texts stay under 57 bytes.
struct ValueRow {
  std::size_t serial = 0;
  std::size_t body = 0;
  std::size_t length = 0;
};

std::size_t SerialLength(unsigned serial) {
  constexpr std::size_t kLengths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  return serial < 10 ? kLengths[serial] : (serial - 12) / 2;
}

std::optional<ValueRow> FindValueRow(const std::string& bytes, const std::string& key) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t pos = bytes.find(key); pos != std::string::npos; pos = bytes.find(key, pos + 1)) {
    if (pos < 4 || at(pos - 4) != 4 || at(pos - 3) != 13 + 2 * key.size()) continue;
    return ValueRow{pos - 1, pos + key.size() + SerialLength(at(pos - 2)), SerialLength(at(pos - 1))};
  }
  return std::nullopt;
}

// A file written before values had checks gets a check for every value at its first open (not
// only for the values written later), so a flipped bit in any value is found from then on: the
// file is kept aside, the value left out, every other value kept as it was.
TEST_F(SqliteStoreTest, AStoreFromBeforeTheChecksIsCheckedWholeFromItsFirstOpen) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (const auto& [key, value] : std::vector<std::pair<const char*, std::int32_t>>{
             {"zero", 0}, {"one", 1}, {"zofranChestOpened", 9}, {"neg", -5}, {"big", 300000}, {"huge", 2000000000}}) {
      store->SetInt(key, value);
    }
    store->SetFloat("AvgElixir", 3.25f);
    store->SetString("cards", "Tulvane!1!3!0004;Orrisk!2!1!0000;");
  }
  // As that release left it: the values table alone, on 4 KiB pages.
  RunSql(
      DbPath(),
      "DROP TRIGGER prefs_check_insert; DROP TRIGGER prefs_check_update; DROP TRIGGER prefs_check_delete; "
      "DROP TRIGGER prefs_unchecked_insert; DROP TRIGGER prefs_unchecked_update; DROP TRIGGER prefs_unchecked_delete; "
      "DROP TABLE prefs_check; DROP TABLE prefs_unchecked; DROP TABLE prefs_notice; "
      "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
  std::vector<std::pair<std::string, PreferenceValue>> before;
  {
    ::testing::internal::CaptureStderr();
    auto store = SqlitePreferenceStore::Open(dir_);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store->Notices().empty());
    store->SetInt("neg", -6);  // a tap writes a value or two
    before = store->Entries();
  }
  ASSERT_EQ(QueryNumber(DbPath(), "SELECT count(*) FROM prefs_check"), static_cast<std::int64_t>(before.size()));
  const std::string bytes = ReadBytes(DbPath());
  int leftOut = 0;
  for (const auto& [key, value] : before) {
    const auto row = FindValueRow(bytes, key);
    ASSERT_TRUE(row.has_value()) << key;
    std::vector<std::size_t> at{row->serial};
    for (std::size_t i = 0; i < row->length; ++i) at.push_back(row->body + i);
    SCOPED_TRACE(key);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectEachFlipNoticed(dir_, bytes, at, [&](const auto& store, const auto&) {
      if (store->Entries().empty()) {
        // SQLite's own check found it (a record of another shape, a value its CHECK refuses).
        EXPECT_THAT(store->Notices()[0], ::testing::StartsWith("Your saved progress could not be read"));
      } else {
        auto expected = before;
        expected.erase(std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; }));
        EXPECT_EQ(store->Entries(), expected);
        ++leftOut;
      }
    }));
  }
  EXPECT_GT(leftOut, 100) << "most flips are found by the checks alone";
}

std::vector<std::string> QueryTexts(const fs::path& path, const char* sql) {
  std::vector<std::string> texts;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW)
        texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return texts;
}

// A bit changed in a stored CREATE text of the schema (the values table's with its CHECK, a side
// table's, a trigger's): SQLite may then not even parse the schema, or read the file otherwise,
// though every row and its check are as they were. The store writes its own texts back on a copy
// and reads the values from there through every check: each flip keeps every value, the file is
// kept aside as it was, and the user is told.
class DamagedSchemaTextTest : public SqliteStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSchemaTextTest, KeepsEveryValue) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    store->SetInt("gold", 40);
    store->SetFloat("AvgElixir", 3.25f);
    store->SetString("cards", "Tulvane!1!3!0004;");
  }
  const std::string bytes = ReadBytes(DbPath());
  const auto before = SqlitePreferenceStore::Open(dir_)->Entries();
  const std::vector<std::string> texts =
      QueryTexts(DbPath(), fmt::format("SELECT sql FROM sqlite_schema WHERE name = '{}'", GetParam()).c_str());
  ASSERT_EQ(texts.size(), 1u);
  const std::size_t at = bytes.find(texts[0]);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(bytes.find(texts[0], at + 1), std::string::npos) << "the text is stored once";
  std::vector<std::size_t> offsets(texts[0].size());
  std::iota(offsets.begin(), offsets.end(), at);
  SCOPED_TRACE(fmt::format("the text stored at byte {}", at));
  int flips = 0;
  ASSERT_NO_FATAL_FAILURE(testing::ExpectEachFlipNoticed(dir_, bytes, offsets, [&](auto& store, const auto& flip) {
    EXPECT_EQ(store->Entries(), before) << flip.said;
    EXPECT_THAT(store->Notices()[0], ::testing::HasSubstr("every saved value in it passed its check")) << flip.said;
    EXPECT_THAT(flip.said, ::testing::HasSubstr(fmt::format("the stored text of {} is damaged", GetParam())));
    EXPECT_FALSE(fs::exists(fs::path(DbPath()) += ".repair"));
    ++flips;
    if (flip.bit > 0) return;
    // The new store goes on like any other.
    store->SetInt("gold", 41);
    store->ForgetNotices();
    store = nullptr;
    store = SqlitePreferenceStore::Open(dir_);
    EXPECT_EQ(store->GetInt("gold"), 41);
    EXPECT_TRUE(store->Notices().empty());
  }));
  EXPECT_EQ(flips, static_cast<int>(8 * texts[0].size()));
}

INSTANTIATE_TEST_SUITE_P(Objects, DamagedSchemaTextTest,
                         ::testing::Values("prefs", "prefs_check", "prefs_check_insert", "prefs_check_update",
                                           "prefs_check_delete", "prefs_unchecked", "prefs_unchecked_insert",
                                           "prefs_unchecked_update", "prefs_unchecked_delete", "prefs_notice"),
                         [](const ::testing::TestParamInfo<const char*>& object) { return std::string(object.param); });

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
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetString("cards"),
            std::string(64000, static_cast<char>('a' + 99 % 26)));
}

// A save shaped like a tap's: some 300 numbers and a record list of about 1.5 KB.
void WriteTapShape(PreferenceStore& store, int round) {
  for (int i = 0; i < 300; ++i)
    store.SetInt(fmt::format("{}{:03}", i % 2 == 0 ? "Card" : "count", i), i == 7 ? round : i);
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

// A store from before the checks, on a disk with little room: its upgrade (the rebuild on the
// store's pages, the checks) may fail, and the start then goes on with every value, without the
// checks, or refuses with a message that names the file and the full disk. Nothing is moved aside
// and no build is left behind; the next start with room upgrades it and keeps everything.
TEST_F(SqliteStoreTest, AStoreFromBeforeTheChecksOnAFullDiskGoesOnOrSaysTheDiskIsFull) {
  std::set<std::string> outcomes;
  for (const int oldPage : {4096, 8192}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      auto store = SqlitePreferenceStore::Open(dir_);
      WriteTapShape(*store, 3);
    }
    RunSql(DbPath(),
           fmt::format("DROP TRIGGER prefs_check_insert; DROP TRIGGER prefs_check_update; "
                       "DROP TRIGGER prefs_check_delete; DROP TRIGGER prefs_unchecked_insert; "
                       "DROP TRIGGER prefs_unchecked_update; DROP TRIGGER prefs_unchecked_delete; "
                       "DROP TABLE prefs_check; DROP TABLE prefs_unchecked; DROP TABLE prefs_notice; "
                       "PRAGMA journal_mode = DELETE; PRAGMA page_size = {}; VACUUM; PRAGMA journal_mode = WAL",
                       oldPage)
               .c_str());
    const std::string old = ReadBytes(DbPath());
    const auto before = [&] {
      auto store = SqlitePreferenceStore::Open(dir_);
      return store->Entries();
    }();
    // Either a file size limit, or a disk of its own with this much room left.
    struct Room {
      bool disk;
      std::size_t bytes;
    };
    std::vector<Room> rooms;
    for (const std::size_t kib : {0, 4, 8, 12, 16, 24, 32, 64}) rooms.push_back({true, kib * 1024});
    for (const std::size_t bytes : {old.size(), old.size() + 4096, old.size() + 20000, 2 * old.size()}) {
      rooms.push_back({false, bytes});
    }
    for (const Room& room : rooms) {
      SCOPED_TRACE(fmt::format("pages of {}, {} {} bytes", oldPage, room.disk ? "a disk with room for" : "files of",
                               room.bytes));
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      // The start on little room: 0 refused, 1 went on (its commit failed), 2 went on and committed.
      const auto limitedStart = [&] {
        std::optional<testing::FileSizeLimit> limit;
        if (room.disk) {
          FillDisk(dir_);
          const auto filled = fs::file_size(dir_ / "filler");
          if (::truncate((dir_ / "filler").c_str(), static_cast<off_t>(filled - std::min(room.bytes, filled))) != 0) {
            return 10;
          }
        } else {
          limit.emplace(room.bytes);
          if (!limit->Ok()) return 10;
        }
        int outcome = 0;
        try {
          ::testing::internal::CaptureStderr();
          auto store = SqlitePreferenceStore::Open(dir_);
          if (!::testing::internal::GetCapturedStderr().empty() || !store->Notices().empty()) return 11;
          if (store->Entries() != before) return 12;
          store->SetInt("gold", 5);
          outcome = 2;
          try {
            store->Commit();
          } catch (const StoreError&) {
            outcome = 1;
          }
        } catch (const StoreError& e) {
          const std::string message = e.what();
          const bool full = message.find("the disk is full") != std::string::npos ||
                            (!room.disk && message.find("the disk could not be written") != std::string::npos);
          if (message.find(DbPath().string()) == std::string::npos || !full) {
            std::fprintf(stderr, "refused: %s\n", e.what());
            return 13;
          }
        }
        for (const auto& entry : fs::directory_iterator(dir_)) {
          const std::string name = entry.path().filename().string();
          if (name.find(".new") != std::string::npos || name.find("corrupt") != std::string::npos) return 14;
        }
        return outcome;
      };
      // The next start, with room: upgraded, every value kept, nothing said.
      const auto nextStart = [&](int outcome) {
        auto expected = before;
        if (outcome == 2) {
          std::erase_if(expected, [](const auto& e) { return e.first == "gold"; });
          expected.emplace_back("gold", std::int32_t{5});
          std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        ::testing::internal::CaptureStderr();
        {
          auto store = SqlitePreferenceStore::Open(dir_);
          if (store->Entries() != expected || !store->Notices().empty()) return 20;
        }
        if (!::testing::internal::GetCapturedStderr().empty()) return 21;
        if (PageSize(DbPath()) != 8192) return 22;
        if (QueryNumber(DbPath(), "SELECT count(*) FROM prefs_check") !=
            QueryNumber(DbPath(), "SELECT count(*) FROM prefs")) {
          return 23;
        }
        return outcome;
      };
      const int code = room.disk ? OnASmallDisk(dir_, 512 * 1024,
                                                [&] {
                                                  WriteBytes(DbPath(), old);
                                                  const int outcome = limitedStart();
                                                  if (outcome > 2) return outcome;
                                                  fs::remove(dir_ / "filler");
                                                  return nextStart(outcome);
                                                })
                                 : InChild([&] {
                                     WriteBytes(DbPath(), old);
                                     const int outcome = limitedStart();
                                     if (outcome > 2) return outcome;
                                     return nextStart(outcome);
                                   });
      if (code == 99) continue;  // no disk of its own here
      EXPECT_TRUE(code == 0 || code == 1 || code == 2) << code;
      outcomes.insert(code == 0 ? "refused" : "went on");
    }
  }
  EXPECT_TRUE(outcomes.count("went on") > 0);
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

// 0 when opening the store in `dir` is refused with `message`, 2 when with another, 1 when it opens.
int RefusedWith(const fs::path& dir, const std::string& message) {
  try {
    SqlitePreferenceStore::Open(dir);
  } catch (const StoreError& e) {
    return e.what() == message ? 0 : 2;
  }
  return 1;
}

// A copy started on a data directory whose prefs.db is a link to another copy's prefs.db is
// refused as the other is: the directory that holds the file is in use, by that process. A file
// that another program holds is in use too.
TEST_F(SqliteStoreTest, AStoreReachedThroughALinkIsRefusedAsInUse) {
  const fs::path first = dir_ / "first";
  const fs::path linked = dir_ / "linked";
  fs::create_directories(linked);
  { SqlitePreferenceStore::Open(first)->SetInt("gold", 3); }
  fs::create_symlink(first / SqlitePreferenceStore::kDatabaseName, linked / SqlitePreferenceStore::kDatabaseName);
  const std::string inUse =
      fmt::format("preference store {} is already in use (by process {})", first.string(), ::getpid());
  for (const bool linkFirst : {false, true}) {
    SCOPED_TRACE(linkFirst ? "the link opened first" : "the directory opened first");
    auto running = SqlitePreferenceStore::Open(linkFirst ? linked : first);
    EXPECT_EQ(InChild([&] { return RefusedWith(linkFirst ? first : linked, inUse); }), 0);
    EXPECT_EQ(running->GetInt("gold"), 3);
  }

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((first / SqlitePreferenceStore::kDatabaseName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    SqlitePreferenceStore::Open(first);
    ADD_FAILURE() << "opened a file another program holds";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.what(), fmt::format("preference store {} is already in use (by another program)", first.string()));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SqlitePreferenceStore::Open(linked)->GetInt("gold"), 3);
}

// A data directory this process cannot write to is refused in plain words, untouched, whether it
// holds a store or not.
TEST_F(SqliteStoreTest, AReadOnlyDataDirectoryIsRefusedInPlainWords) {
  const fs::path empty = dir_ / "empty";
  const fs::path played = dir_ / "played";
  fs::create_directories(empty);
  { SqlitePreferenceStore::Open(played)->SetInt("gold", 3); }
  for (const fs::path& dir : {empty, played}) {
    SCOPED_TRACE(dir.filename().string());
    std::set<std::string> before;
    for (const auto& entry : fs::directory_iterator(dir)) before.insert(entry.path().filename().string());
    const int code = InChild([&] {
      // Root writes anywhere: the child runs as nobody, for whom the directory is read-only.
      if (::geteuid() == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 10;
      } else {
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
      }
      return RefusedWith(dir, fmt::format("preference store: the data directory {} cannot be written (it is "
                                          "read-only), so the game cannot save there",
                                          dir.string()));
    });
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(code, 0);
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(dir)) after.insert(entry.path().filename().string());
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(SqlitePreferenceStore::Open(played)->GetInt("gold"), 3);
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
