#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using Lines = std::vector<std::string>;
using Mode = SimulatedAdService::Mode;

class RewardedVideoTest : public MainSceneFixture {
 protected:
  RewardedVideoTest() { services.settings.rewardedId = "rewarded-unit"; }

  // The stored values the reward changes.
  struct Balances {
    std::int32_t gem, gold, trophy, exp, elixir, tvZendryCount;
    friend bool operator==(const Balances&, const Balances&) = default;
  };
  Balances StoredBalances() {
    const Inventory i = Stored();
    return {i.gem, i.gold, i.trophy, i.exp, i.elixir, store.GetInt("tvZendryCount", 0)};
  }
  // Plays one video to its end (or not, by the service's mode) and delivers its events.
  void WatchVideo() {
    ASSERT_TRUE(Tap("ShowRewardedAdVideo"));
    host->Frame(1.0f / 60);
  }
};

// The button loads only when no video is ready and asks to show it at once; a video that has to
// load first plays as soon as it lands.
TEST_F(RewardedVideoTest, TheButtonLoadsOnlyWhenNoVideoIsReadyAndShowsAtOnce) {
  struct Case {
    bool ready;
    Lines calls;
  };
  const std::vector<Case> cases = {
      {true, {"RewardedReady true", "ShowRewarded shown"}},
      {false, {"RewardedReady false", "LoadRewarded rewarded-unit", "ShowRewarded pending"}},
  };
  for (const Case& c : cases) {
    Launch();
    if (c.ready) ads.SetRewardedMode(Mode::Ready);
    (void)ads.TakeLog();
    ASSERT_TRUE(Tap("ShowRewardedAdVideo"));
    EXPECT_EQ(ads.TakeLog(), c.calls);
    EXPECT_EQ(sound.Take(), Lines{"clickButton"});
    EXPECT_EQ(StoredBalances(), (Balances{0, 0, 0, 0, 0, 0})) << "the reward comes only with the event";
    host->Frame(1.0f / 60);
    EXPECT_EQ(Stored().gem, 2500) << "loaded or not, the video has played by the next frame";
    store.DeleteAll();
  }
}

TEST_F(RewardedVideoTest, ACompletedVideoPaysOnceStoresAndReloadsTheMainScene) {
  store.SetInt("gem", 7);
  store.SetInt("gold", 100);
  Launch();
  ads.SetRewardedMode(Mode::Ready);
  const ChestOpener* before = &Opener();
  AdManager* manager = AdManager::Instance();
  ads.SetInterstitialMode(Mode::Never);
  for (int i = 0; i < 5; ++i) AdManager::Require().ShowVideo();
  const std::int32_t interstitials = AdManager::Count();
  ASSERT_EQ(interstitials, 5);
  const Balances stored = StoredBalances();

  WatchVideo();
  const Balances expected{stored.gem + 2500, stored.gold + 10000, stored.trophy + 20, stored.exp + 150,
                          stored.elixir + 1000, stored.tvZendryCount + 1};
  EXPECT_EQ(StoredBalances(), expected);
  EXPECT_FALSE(store.Dirty()) << "committed with the event's dispatch";
  EXPECT_NE(&Opener(), before) << "the main scene was rebuilt";
  EXPECT_EQ(Text("BarGems"), std::to_string(expected.gem));
  EXPECT_EQ(Text("tvZendryCounter"), fmt::format("{}/3", expected.tvZendryCount));
  EXPECT_EQ(AdManager::Instance(), manager);
  EXPECT_EQ(AdManager::Count(), interstitials);
  for (int i = 0; i < 10; ++i) host->Frame(1.0f / 60);
  EXPECT_EQ(StoredBalances(), expected) << "one reward per video";
}

TEST_F(RewardedVideoTest, OnlyTheRewardEventPays) {
  struct Case {
    Mode mode;
    int videos;
    std::int32_t gems;
  };
  const std::vector<Case> cases = {
      {Mode::EarlyClose, 1, 0},  // opened and closed, nothing earned
      {Mode::Ready, 2, 5000},    // each completed video pays
      {Mode::Never, 1, 0},       // nothing loads, nothing shows
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    Launch();
    ads.SetRewardedMode(c.mode);
    for (int v = 0; v < c.videos; ++v) {
      WatchVideo();
      if (c.mode == Mode::Ready) ads.SetRewardedMode(Mode::Ready);
    }
    EXPECT_EQ(Stored().gem, c.gems);
    EXPECT_EQ(store.GetInt("tvZendryCount", 0), c.gems / 2500);
  }
}

TEST_F(RewardedVideoTest, AReplacedControllerIsNeverCalledAgain) {
  Launch();
  ads.SetRewardedMode(Mode::Ready);
  ASSERT_TRUE(Tap("ShowRewardedAdVideo"));
  // The scene is reloaded before the video's events arrive: only the new controller hears them.
  host->LoadScene(std::string(kMainSceneName));
  host->ApplyPending();
  host->Frame(1.0f / 60);
  EXPECT_EQ(Stored().gem, 2500);
  EXPECT_EQ(host->FailureCount(), 0);
  // Without any controller, the service's events reach nobody.
  host->RegisterScene("Empty", [](Scene&, SceneHost&) {});
  host->LoadScene("Empty");
  host->ApplyPending();
  EXPECT_FALSE(ads.HasListener());
}

TEST_F(RewardedVideoTest, DuringALootRevealTheButtonIsCovered) {
  Launch();
  ads.SetRewardedMode(Mode::Ready);
  ASSERT_TRUE(Tap("ThrummenChestClicked"));
  ASSERT_TRUE(Shown("LootBoxClicked"));
  host->Frame(1.0f / 60);
  const std::string left = Text("LootLeftText");
  (void)ads.TakeLog();
  sound.Take();
  Tap("ShowRewardedAdVideo");
  host->Frame(1.0f / 60);
  EXPECT_EQ(ads.TakeLog(), Lines{}) << "no video starts";
  EXPECT_EQ(sound.Take(), Lines{});
  EXPECT_EQ(Stored().gem, 0);
  EXPECT_EQ(Text("LootLeftText"), left) << "the reveal goes on";
}

}  // namespace
}  // namespace chestsim
