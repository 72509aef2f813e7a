// The app on a store whose collection value was damaged where SQLite does not look: the tail of
// a late-game "cards" value (many spare copies, so long that it reaches an overflow page), on
// that page, zeroed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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
    cards = WithManySpareCopies(StoredString(driver, "cards"));
    ASSERT_EQ(driver.Execute("pref cards string " + cards), R"({"ok":true})");
    ASSERT_EQ(StoredString(driver, "cards"), cards);
  }
  const fs::path db = data.Path() / SqlitePreferenceStore::kDatabaseName;
  std::string bytes = ReadBytes(db);
  // The page size, from the file's header (two bytes, big-endian, at offset 16). A row longer
  // than a quarter of a page keeps its tail on an overflow page.
  const std::size_t kPage = (static_cast<unsigned char>(bytes.at(16)) << 8) | static_cast<unsigned char>(bytes.at(17));
  ASSERT_GT(cards.size(), kPage / 4) << "the collection value does not reach an overflow page";
  // Zero every page holding the value's tail (stale copies on free pages included).
  const std::string tail = cards.substr(cards.size() - 60);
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
