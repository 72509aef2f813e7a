// The app on stores in trouble: a played store damaged where SQLite does not look (the tail of a
// late-game "cards" value on its overflow page, a key's name), and a disk that is full.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/temp_dir.h"
#include "platform/sqlite_preference_store.h"
#include "support/store_faults.h"

namespace chestsim {
namespace {

namespace fs = std::filesystem;
using testing::AsideFiles;
using testing::ReadBytes;
using testing::WriteBytes;

std::string StoredString(Driver& driver, const std::string& key) {
  const auto answer = nlohmann::json::parse(driver.Execute("store"));
  for (const auto& entry : answer["store"]) {
    if (entry["key"] == key) return entry["value"];
  }
  return {};
}

// The collection with every card's spare copies raised to ten digits, as after a long game.
std::string WithManySpareCopies(const std::string& cards) {
  std::string result;
  std::istringstream records(cards);
  std::string record;
  int n = 0;
  while (std::getline(records, record, ';')) {
    result += record.substr(0, record.rfind('!') + 1) + std::to_string(1000000000 + n++) + ';';
  }
  return result;
}

// The collection with its tail zeroed on its overflow page.
TEST(DamagedCollectionTest, IsKeptAsideAndNeverWrittenBack) {
  testing::TempDir data;
  AppOptions options;
  options.dataDir = data.Path();
  options.seed = 11;
  std::string cards;
  {
    Driver driver(options);
    ASSERT_EQ(driver.Execute("wait 1"), R"({"ok":true,"frames":60})");  // past the splash scene
    for (int chest = 0; chest < 20; ++chest) {
      ASSERT_EQ(driver.Execute("tap PelloryChestClicked"), R"({"ok":true})");
      while (driver.Execute("tap LootBoxClicked") == R"({"ok":true})") {
      }
    }
    cards = WithManySpareCopies(StoredString(driver, "cards"));
    ASSERT_EQ(driver.Execute("pref cards string " + cards), R"({"ok":true})");
    ASSERT_EQ(StoredString(driver, "cards"), cards);
  }
  const fs::path db = data.Path() / SqlitePreferenceStore::kDatabaseName;
  std::string bytes = ReadBytes(db);
  // A row longer than a quarter of a page keeps its tail on an overflow page.
  const std::size_t kPage = testing::PageSize(db);
  ASSERT_GT(cards.size(), kPage / 4) << "the collection value does not reach an overflow page";
  // Zero every page holding the value's tail (stale copies on free pages included).
  const std::string tail = cards.substr(cards.size() - 60);
  int zeroed = 0;
  for (std::size_t at = bytes.find(tail); at != std::string::npos; at = bytes.find(tail, at / kPage * kPage + kPage)) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at / kPage * kPage), kPage, '\0');
    ++zeroed;
  }
  ASSERT_GT(zeroed, 0);
  WriteBytes(db, bytes);

  {
    ::testing::internal::CaptureStderr();
    Driver driver(options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("values that failed their checks: cards"), std::string::npos) << said;
    ASSERT_EQ(driver.Runtime().StoreNotices().size(), 1u);
    ASSERT_EQ(driver.Execute("wait 1"), R"({"ok":true,"frames":60})");
    // Play goes on from what could be trusted, and writes to the fresh store only.
    ASSERT_EQ(driver.Execute("tap PelloryChestClicked"), R"({"ok":true})");
    while (driver.Execute("tap LootBoxClicked") == R"({"ok":true})") {
    }
    EXPECT_NE(StoredString(driver, "cards"), cards);
  }
  const auto aside = AsideFiles(data.Path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes) << "the damaged file was written to";
}

// A played store, closed: every value and check in the database file itself.
std::vector<std::pair<std::string, PreferenceValue>> PlayedStore(const fs::path& dir) {
  AppOptions options;
  options.dataDir = dir;
  options.seed = 5;
  {
    Driver driver(options);
    EXPECT_EQ(driver.Execute("wait 1"), R"({"ok":true,"frames":60})");
    for (const char* chest : {"WistradChestClicked", "PelloryChestClicked", "ThrummenChestClicked"}) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(driver.Execute(std::string("tap ") + chest), R"({"ok":true})");
        while (driver.Execute("tap LootBoxClicked") == R"({"ok":true})") {
        }
      }
    }
  }
  return SqlitePreferenceStore::Open(dir)->Entries();
}

// One bit of a key's name changed, in the row of its value or in the row of its check: the check
// no longer stands beside its value. Every such start says the file was damaged and keeps it
// aside as it was, and no value is lost: the check still confirms its value under its own name.
TEST(DamagedKeyNameTest, IsFoundAndLosesNoValue) {
  testing::TempDir data;
  const auto before = PlayedStore(data.Path());
  ASSERT_GT(before.size(), 250u);
  const fs::path db = data.Path() / SqlitePreferenceStore::kDatabaseName;
  const std::string bytes = ReadBytes(db);
  const std::size_t page = testing::PageSize(db);
  int trials = 0;
  for (const std::string key : {"wistradChestCount", "cards", "AvgElixir"}) {
    // The rows on leaf pages of an index b-tree (0x0a) whose record begins with this key: the
    // value's and the check's (a record header of 3 bytes: key and sum).
    std::vector<std::size_t> rows;
    const auto at = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    for (std::size_t pos = bytes.find(key); pos != std::string::npos; pos = bytes.find(key, pos + 1)) {
      const std::size_t pageStart = pos / page * page + (pos < page ? 100 : 0);
      for (std::size_t header = 3; header <= 5 && header < pos; ++header) {
        if (at(pageStart) == 0x0a && at(pos - header) == header && at(pos - header + 1) == 13 + 2 * key.size()) {
          rows.push_back(pos);
        }
      }
    }
    ASSERT_EQ(rows.size(), 2u) << key;
    for (const std::size_t row : rows) {
      SCOPED_TRACE(fmt::format("{}: the row at {}", key, row));
      std::vector<std::size_t> name(key.size());
      std::iota(name.begin(), name.end(), row);
      ASSERT_NO_FATAL_FAILURE(
          testing::ExpectEachFlipNoticed(data.Path(), bytes, name, [&](const auto& store, const auto&) {
            EXPECT_THAT(store->Notices()[0], ::testing::HasSubstr("every saved value in it passed its check"));
            EXPECT_EQ(store->Entries(), before);
            ++trials;
          }));
    }
  }
  EXPECT_EQ(trials, 2 * 8 * (17 + 5 + 9));
}

// The step of a damaged start at which the child below ends, as a kill there would end it.
std::string g_stopAt;
void StopAt(std::string_view step) {
  if (step == g_stopAt) std::_Exit(0);
}

// A start on a damaged store that is killed at any step of its rescue, at the write of its
// notice to stderr, or just before the store forgets the notice, leaves the notice to the next
// start, which says it again and keeps every value that passed; a start that said it leaves the
// next one silent.
TEST(DamagedStartTest, AKillBeforeTheNoticeIsSaidLeavesItToTheNextStart) {
  testing::TempDir data;
  AppOptions options;
  options.dataDir = data.Path();
  options.seed = 7;
  const std::string tail = "<<the end of a long note>>";
  {
    Driver driver(options);
    ASSERT_EQ(driver.Execute("pref note string " + std::string(6000, 'n') + tail), R"({"ok":true})");
    ASSERT_EQ(driver.Execute("pref gold int 7"), R"({"ok":true})");
  }
  auto expected = SqlitePreferenceStore::Open(data.Path())->Entries();
  std::erase_if(expected, [](const auto& entry) { return entry.first == "note"; });
  // A byte of the note's tail changed on its overflow page: the note fails its check.
  const fs::path db = data.Path() / SqlitePreferenceStore::kDatabaseName;
  std::string damaged = ReadBytes(db);
  const std::size_t at = damaged.rfind(tail);
  ASSERT_NE(at, std::string::npos);
  damaged[at] = static_cast<char>(damaged[at] ^ 1);

  SqlitePreferenceStore::SetStepHook(StopAt);
  for (const std::string stop :
       {"write", "first sync", "move aside", "move log", "rename", "second sync", "stderr", "forget notice"}) {
    SCOPED_TRACE("killed at " + stop);
    fs::remove_all(data.Path());
    fs::create_directories(data.Path());
    WriteBytes(db, damaged);
    g_stopAt = stop;
    ::testing::internal::CaptureStderr();
    const int code = testing::InChild([&] {
      int pipeFds[2];
      // The notice goes to a pipe whose reader has gone: its write ends the process.
      if (stop == "stderr" &&
          (::pipe(pipeFds) != 0 || ::close(pipeFds[0]) != 0 || ::dup2(pipeFds[1], STDERR_FILENO) < 0)) {
        return 6;
      }
      ::signal(SIGPIPE, SIG_DFL);
      { Driver driver(options); }
      return 5;  // ran past the step
    });
    ::testing::internal::GetCapturedStderr();
    g_stopAt.clear();
    EXPECT_EQ(code, stop == "stderr" ? -SIGPIPE : 0);
    ::testing::internal::CaptureStderr();
    {
      Driver driver(options);
      ASSERT_EQ(driver.Runtime().StoreNotices().size(), 1u);
      EXPECT_THAT(driver.Runtime().StoreNotices()[0],
                  ::testing::StartsWith("Part of your saved progress was damaged: 1 of your "));
      EXPECT_EQ(driver.Runtime().Store().Entries(), expected);
    }
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("values that failed their checks: note"));
    ::testing::internal::CaptureStderr();
    {
      Driver driver(options);
      EXPECT_TRUE(driver.Runtime().StoreNotices().empty());
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(AsideFiles(data.Path()).size(), 1u);
  }
  SqlitePreferenceStore::SetStepHook(nullptr);
}

// On a full disk `pref` answers ok:false and changes nothing: the value it could not commit is
// not in the store, and a later successful command does not write it either.
TEST(FullDiskTest, AFailedPrefChangesNothing) {
  testing::TempDir data;
  AppOptions options;
  options.dataDir = data.Path();
  options.seed = 3;
  const fs::path wal = data.Path() / (std::string(SqlitePreferenceStore::kDatabaseName) + "-wal");
  const std::string db = (data.Path() / SqlitePreferenceStore::kDatabaseName).string();
  const int status = testing::InChild([&] {
    int code = 0;
    {
      Driver driver(options);
      const auto expect = [&](const std::string& line, const std::string& answer, int failure) {
        if (code == 0 && driver.Execute(line).rfind(answer, 0) != 0) code = failure;
      };
      expect("pref gold int 7", R"({"ok":true})", 1);
      {
        const testing::FileSizeLimit small(fs::file_size(wal));
        expect("pref cards string " + std::string(30000, 'c'),
               R"({"ok":false,"error":"cannot save to )" + db + ": the disk could not be written (", 2);
        expect("pref gold int 8", R"({"ok":false,"error":"cannot save to )" + db + ": the disk could not be written (",
               3);
        expect("store gold cards", R"({"ok":true,"store":[{"key":"gold","type":"int","value":7}]})", 4);
      }
      expect("pref gem int 2", R"({"ok":true})", 5);
    }
    return code;
  });
  ASSERT_EQ(status, 0);
  const auto store = SqlitePreferenceStore::Open(data.Path());
  EXPECT_FALSE(store->HasKey("cards"));
  EXPECT_EQ(store->GetInt("gold"), 7);
  EXPECT_EQ(store->GetInt("gem"), 2);
}

}  // namespace
}  // namespace chestsim
