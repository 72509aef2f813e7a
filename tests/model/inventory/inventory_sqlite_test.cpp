// The inventory survives a restart through the SQLite store on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <unistd.h>

#include "model/inventory/inventory.h"
#include "platform/sqlite_preference_store.h"

namespace chestsim {
namespace {

// Gives each test its own store directory, removed before and after the test.
class InventoryOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id together keep tests that run at the same time in different
    // processes out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("chestsim-inventory-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(InventoryOnDisk, SurvivesARestart) {
  std::string savedRecords;
  {
    // The store lives in this inner scope so that it is closed before the same directory is opened
    // again.
    auto store = SqlitePreferenceStore::Open(dir_);
    Inventory inv(*store);
    inv.gold = std::numeric_limits<std::int32_t>::max();
    inv.exp = std::numeric_limits<std::int32_t>::min();
    inv.goals[CardName::Frundel] = 9;
    inv.copies[CardName::Frundel] = -3;
    inv.AvgElixir = 0.1f;
    inv.DeckElixir3 = -0.0f;
    inv.Deckd8 = FLT_MIN / 4;  // subnormal
    auto& frundel = *inv.cards.At(CardName::Frundel);
    frundel.has = true;
    // A new card is at level 1, so four steps bring it to 5.
    for (int i = 0; i < 4; ++i) frundel.Upgrade();
    frundel.dups = 17;
    inv.Write();
    // Write hands the values to the store but does not commit them; that is the caller's step.
    store->Commit();
    savedRecords = store->GetString("cards");
  }

  auto store = SqlitePreferenceStore::Open(dir_);
  Inventory inv(*store);
  EXPECT_EQ(inv.gold, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(inv.exp, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(inv.goals[CardName::Frundel], 9);
  EXPECT_EQ(inv.copies[CardName::Frundel], -3);
  // Floats are compared by bits because == treats -0.0f and 0.0f as equal and would miss a lost
  // sign.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(inv.AvgElixir), std::bit_cast<std::uint32_t>(0.1f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(inv.DeckElixir3), std::bit_cast<std::uint32_t>(-0.0f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(inv.Deckd8), std::bit_cast<std::uint32_t>(FLT_MIN / 4));
  const Card& frundel = *inv.cards.At(CardName::Frundel);
  EXPECT_TRUE(frundel.has);
  EXPECT_EQ(frundel.upgrade, 5);
  EXPECT_EQ(frundel.dups, 17);
  EXPECT_EQ(store->GetString("cards"), savedRecords);
  EXPECT_EQ(store->Entries().size(), 237u);
}

// A full store written before this build, with a distinct value under every per-card key:
// loading it and saving it back leaves every row as it was.
TEST_F(InventoryOnDisk, AFullStoreSavesBackUnchanged) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    std::int32_t next = std::numeric_limits<std::int32_t>::min();
    std::string records;
    for (std::int32_t v = kCardNameCount - 1; v >= 0; --v) {
      const auto name = static_cast<CardName>(v);
      // Odd values are owned: v = 7 gives level 1 + 7 % 5 = 3 and 21 copies. Even values get
      // 0!1!0, since a load resets the level and copies of an unowned card. Levels stay between 1
      // and 5, because a level above the rarity's maximum would be clamped and saved back changed.
      records += fmt::format("{}!{}!{}!{};", ToString(name), v % 2, 1 + v % 2 * (v % 5), v % 2 * v * 3);
      if (name == CardName::Karnveld) continue;
      // The increment comes before the value is used, so the negation in the next line never meets
      // the minimum, whose negative does not fit in 32 bits.
      store->SetInt(ToString(name), next += 7919);
      store->SetInt(fmt::format("{}Goal", ToString(name)), -next);
    }
    store->SetString("cards", records);
    store->SetFloat("AvgElixir", 3.7f);
    store->SetInt("gold", 123);
    store->Commit();
  }
  std::vector<std::pair<std::string, PreferenceValue>> before;
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    before = store->Entries();
    Inventory inv(*store);
    // Amvelk has the highest value and is therefore the first kind stored by the falling loop.
    EXPECT_EQ(inv.copies[CardName::Amvelk], std::numeric_limits<std::int32_t>::min() + 7919);
    inv.Write();
    store->Commit();
  }
  const auto after = SqlitePreferenceStore::Open(dir_)->Entries();
  // Write adds the keys the old store lacked; every key it had keeps its value.
  ASSERT_EQ(after.size(), 237u);
  // Goes from the old rows to the new ones, so rows that Write added do not count as differences.
  for (const auto& [key, value] : before) {
    const auto found = std::find_if(after.begin(), after.end(), [&](const auto& e) { return e.first == key; });
    ASSERT_NE(found, after.end()) << key;
    EXPECT_EQ(found->second, value) << key;
  }
}

}  // namespace
}  // namespace chestsim
