// The app on a store whose collection value was damaged where SQLite does not look: the tail of
// the "cards" value, on its overflow page, zeroed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/temp_dir.h"
#include "platform/sqlite_preference_store.h"

namespace chestsim {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string StoredString(Driver& driver, const std::string& key) {
  const auto answer = nlohmann::json::parse(driver.Execute("store"));
  for (const auto& entry : answer["store"]) {
    if (entry["key"] == key) return entry["value"];
  }
  return {};
}

std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal")) found.push_back(entry.path());
  }
  return found;
}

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
    cards = StoredString(driver, "cards");
  }
  ASSERT_GT(cards.size(), 1200u) << "the collection value does not reach an overflow page";
  const fs::path db = data.Path() / SqlitePreferenceStore::kDatabaseName;
  // Zero every page holding the value's tail (stale copies on free pages included).
  std::string bytes = ReadBytes(db);
  const std::string tail = cards.substr(cards.size() - 60);
  constexpr std::size_t kPage = 4096;
  int zeroed = 0;
  for (std::size_t at = bytes.find(tail); at != std::string::npos; at = bytes.find(tail, at / kPage * kPage + kPage)) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at / kPage * kPage), kPage, '\0');
    ++zeroed;
  }
  ASSERT_GT(zeroed, 0);
  std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;

  {
    ::testing::internal::CaptureStderr();
    Driver driver(options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("damaged values (cards)"), std::string::npos) << said;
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

}  // namespace
}  // namespace chestsim
