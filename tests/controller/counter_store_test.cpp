#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

using WrittenElsewhereTest = MainSceneFixture;

// A dispatch stores only the values that changed while nothing else wrote to the store. Keys
// written from elsewhere in between (the driver's pref, a wipe) are put back by the next dispatch
// that stores, as if it had stored every value it holds.
TEST_F(WrittenElsewhereTest, TheNextStorePutsBackWhatTheSceneHolds) {
  const std::vector<std::function<void(PreferenceStore&)>> elsewhere = {
      [](PreferenceStore& s) {
        s.SetInt("gold", -1);
        s.SetInt("VaskolmGoal", 77);
        s.SetFloat("Deckd3", -0.0f);
        s.SetString("cards", "Vaskolm!1!5!5;");
        s.SetInt("thrummenChestCount", -1);
      },
      [](PreferenceStore& s) { s.DeleteAll(); },
  };
  for (std::size_t i = 0; i < elsewhere.size(); ++i) {
    SCOPED_TRACE(i);
    store.DeleteAll();
    store.SetInt("gold", 500);
    Launch();
    ASSERT_TRUE(Tap("AchievementsClicked"));  // evaluates the goals and stores everything
    const auto stored = store.Entries();
    ASSERT_EQ(stored.size(), 299u);
    elsewhere[i](store);
    ASSERT_TRUE(Tap("AchievementsClicked_No"));  // evaluates and stores again, nothing changed
    EXPECT_EQ(store.Entries(), stored);
    EXPECT_FALSE(std::signbit(store.GetFloat("Deckd3", 1.0f)));
  }
}

// A chest tap reads the counters back before it counts the opening: what the store holds then,
// whether written from elsewhere or stored by the scene, not a value the scene left unsaved.
TEST_F(WrittenElsewhereTest, AChestTapCountsFromTheStoredCounters) {
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&, ChestOpener&)> before;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"written elsewhere", [](PreferenceStore& s, ChestOpener&) { s.SetInt("thrummenChestCount", 3); }, 4},
      {"left unsaved", [](PreferenceStore&, ChestOpener& o) { o.thrummenChestCount = 9; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.DeleteAll();
    Launch();
    ASSERT_TRUE(Tap("AchievementsClicked"));
    ASSERT_TRUE(Tap("AchievementsClicked_No"));
    c.before(store, Opener());
    ASSERT_TRUE(Tap("ThrummenChestClicked"));
    EXPECT_EQ(Opener().thrummenChestCount, c.expected);
    EXPECT_EQ(store.GetInt("thrummenChestCount"), c.expected);
  }
}

}  // namespace
}  // namespace chestsim
