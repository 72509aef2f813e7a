#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/counter_store.h"
#include "platform/memory_preference_store.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

struct CounterStoreTest : ::testing::Test {
  CounterStoreTest() {
    services.store = &log;
    opener = std::make_unique<ChestOpener>(services);
  }
  testing::RecordingStore log;
  Services services;
  std::unique_ptr<ChestOpener> opener;
};

TEST_F(CounterStoreTest, EmptyStoreGivesTheDefaults) {
  opener->Progress();
  struct Case {
    std::int32_t ChestOpener::*field;
    std::int32_t expected;
  };
  const Case cases[] = {
      {&ChestOpener::pLv, 10},           {&ChestOpener::cTrophy, 50},
      {&ChestOpener::shopBuyOpened, 5},  {&ChestOpener::bucketOfGemGold, 129600},
      {&ChestOpener::extraGoldUpgrade, 100}, {&ChestOpener::extraGemUpgrade, 15000},
      {&ChestOpener::extraTrophyUpgradeCounter, 1}, {&ChestOpener::tvZendryOpened, 3},
      {&ChestOpener::thrummenChestOpened, 5}, {&ChestOpener::ulmeridChestOpened, 10},
      {&ChestOpener::ostravChestOpened, 10}, {&ChestOpener::anyChestCount, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(opener.get()->*c.field, c.expected);
}

TEST_F(CounterStoreTest, ReadsAndWritesEveryKeyInItsOrder) {
  opener->Progress();
  opener->Save();
  ASSERT_EQ(log.reads.size(), 62u);
  ASSERT_EQ(log.writes.size(), 62u);
  EXPECT_EQ(log.reads.front(), "pLv");
  EXPECT_EQ(log.reads[36], "thrummenChestCount");
  EXPECT_EQ(log.reads.back(), "ostravChestOpened");
  EXPECT_EQ(log.writes.front(), "fistfulOfGemElixir");
  EXPECT_EQ(log.writes[15], "bucketOfGoldGem");
  EXPECT_EQ(log.writes[30], "pLv");
  EXPECT_EQ(log.writes.back(), "ulmeridChestOpened");
  // Both orders hold the same 62 distinct keys.
  std::vector<std::string> r = log.reads, w = log.writes;
  std::sort(r.begin(), r.end());
  std::sort(w.begin(), w.end());
  EXPECT_EQ(r, w);
  EXPECT_EQ(std::unique(r.begin(), r.end()), r.end());
}

TEST_F(CounterStoreTest, StoredValuesComeBackUnchanged) {
  log.inner.SetInt("tvZendryOpened", -7);
  log.inner.SetInt("thrummenChestCount", 2147483647);
  opener->Progress();
  EXPECT_EQ(opener->tvZendryOpened, -7);
  EXPECT_EQ(opener->thrummenChestCount, 2147483647);
  opener->anyChestCount = 41;
  opener->Save();
  ChestOpener again(services);
  again.Progress();
  EXPECT_EQ(again.anyChestCount, 41);
  EXPECT_EQ(again.tvZendryOpened, -7);
}

}  // namespace
}  // namespace chestsim
