#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/counter_store.h"
#include "platform/memory_preference_store.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

// Records the keys of every integer read and write, in order.
class KeyLog final : public PreferenceStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
    reads.emplace_back(key);
    return inner.GetInt(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override { return inner.GetFloat(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner.GetString(key, fallback);
  }
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  void SetInt(std::string_view key, std::int32_t value) override {
    writes.emplace_back(key);
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner.SetString(key, value); }
  void DeleteAll() override { inner.DeleteAll(); }
  bool Dirty() const override { return inner.Dirty(); }
  void Commit() override { inner.Commit(); }
  std::vector<std::pair<std::string, PreferenceValue>> Entries() const override { return inner.Entries(); }

  MemoryPreferenceStore inner;
  mutable std::vector<std::string> reads;
  std::vector<std::string> writes;
};

struct CounterStoreTest : ::testing::Test {
  CounterStoreTest() {
    services.store = &log;
    opener = std::make_unique<ChestOpener>(services);
  }
  KeyLog log;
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
