// The inventory survives a restart through the SQLite store on disk.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

#include "model/inventory/inventory.h"
#include "platform/sqlite_preference_store.h"

namespace chestsim {
namespace {

class InventoryOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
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
    auto store = SqlitePreferenceStore::Open(dir_);
    Inventory inv(*store);
    inv.gold = std::numeric_limits<std::int32_t>::max();
    inv.exp = std::numeric_limits<std::int32_t>::min();
    inv.FrundelGoal = 9;
    inv.Frundel = -3;
    inv.AvgElixir = 0.1f;
    inv.DeckElixir3 = -0.0f;
    inv.Deckd8 = FLT_MIN / 4;  // subnormal
    auto& frundel = *inv.cards.At(CardName::Frundel);
    frundel.has = true;
    for (int i = 0; i < 4; ++i) frundel.Upgrade();
    frundel.dups = 17;
    inv.Write();
    store->Commit();
    savedRecords = store->GetString("cards");
  }

  auto store = SqlitePreferenceStore::Open(dir_);
  Inventory inv(*store);
  EXPECT_EQ(inv.gold, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(inv.exp, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(inv.FrundelGoal, 9);
  EXPECT_EQ(inv.Frundel, -3);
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

}  // namespace
}  // namespace chestsim
