#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

class ChestTrackerTest : public MainSceneFixture {
 protected:
  // Presses the tile handler with any n, as a dispatch of its own.
  bool Press(int n) { return host->Dispatch([&] { Opener().ChestTileClicked(n); }); }
  std::vector<int> MarkedTiles() {
    std::vector<int> marked;
    for (int k = 1; k <= 240; ++k) {
      const std::string picture = Picture(fmt::format("Chest{}", k));
      if (picture == "Sprites/icons/hand2") {
        marked.push_back(k);
      } else {
        EXPECT_EQ(picture, "Sprites/CardList") << k;
      }
    }
    return marked;
  }
  std::vector<std::string> Texts() {
    return {Text("ChestNumber"), Text("NextDorvin"), Text("NextHobrenn"), Text("NextWistrad")};
  }
};

// Each panel handler plays its sound and sets its own panel's flag only: the other panel, the
// mark and the texts stay as they are, from either state of either panel.
TEST_F(ChestTrackerTest, PanelHandlersSwitchTheirOwnPanelOnly) {
  struct Case {
    void (ChestOpener::*call)();
    const char* sound;
    const char* panel;
    bool shown;
  } const cases[] = {
      {&ChestOpener::ChestTrackerCanvasClicked, "clickButton", "ChestTrackerCanvas", true},
      {&ChestOpener::ChestTrackerCancelBtnClick, "cancelSound", "ChestTrackerCanvas", false},
      {&ChestOpener::InfoChestTrackerCanvasClicked, "clickButton", "ChestTrackerCanvasInfo", true},
      {&ChestOpener::InfoChestTrackerCancelBtnClick, "cancelSound", "ChestTrackerCanvasInfo", false},
  };
  Launch();
  ASSERT_TRUE(Press(17));
  sound.Take();
  const std::vector<std::string> texts = Texts();
  auto& scene = *host->Current();
  for (const Case& c : cases) {
    const std::string other = std::string(c.panel) == "ChestTrackerCanvas" ? "ChestTrackerCanvasInfo" : "ChestTrackerCanvas";
    for (const bool before : {true, false}) {
      SCOPED_TRACE(fmt::format("{} from {}", c.panel, before));
      scene.Get<UiPanel>(c.panel).SetActive(before);
      scene.Get<UiPanel>(other).SetActive(before);
      ASSERT_TRUE(host->Dispatch([&] { (Opener().*c.call)(); }));
      EXPECT_EQ(sound.Take(), std::vector<std::string>{c.sound});
      EXPECT_EQ(scene.Get<UiPanel>(c.panel).IsActive(), c.shown);
      EXPECT_EQ(scene.Get<UiPanel>(other).IsActive(), before);
      EXPECT_EQ(MarkedTiles(), std::vector<int>{17});
      EXPECT_EQ(Texts(), texts);
    }
  }
}

// A press: the click, one interstitial request, then one mark and the four texts; a second
// press moves the mark. Positions outside the cycle mark nothing and show "-" everywhere.
TEST_F(ChestTrackerTest, PressMarksOneTileAndShowsItsDistances) {
  struct Case {
    int n;
    std::vector<int> marked;
    std::vector<std::string> texts;
  } const cases[] = {
      {1, {1}, {"1", "2", "47", "7"}},
      {5, {5}, {"5", "6", "43", "3"}},
      {9, {9}, {"9", "2", "39", "71"}},
      {240, {240}, {"240", "3", "48", "8"}},
      {0, {}, {"-", "-", "-", "-"}},
      {-1, {}, {"-", "-", "-", "-"}},
      {241, {}, {"-", "-", "-", "-"}},
      {107, {107}, {"107", "5", "48", "21"}},
  };
  Launch();
  ads.SetInterstitialMode(SimulatedAdService::Mode::Never);  // every request is counted
  ads.TakeLog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ASSERT_TRUE(Press(c.n));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickButton"});
    EXPECT_EQ(ads.TakeLog(), std::vector<std::string>{"InterstitialReady false"});
    EXPECT_EQ(MarkedTiles(), c.marked);
    EXPECT_EQ(Texts(), c.texts);
  }
  EXPECT_EQ(AdManager::Count(), 8);
}

TEST_F(ChestTrackerTest, WithoutAnAdvertManagerAPressEndsAfterItsSound) {
  Launch(/*withAdManager=*/false);
  const std::vector<std::string> texts = Texts();
  EXPECT_FALSE(Press(12));
  EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickButton"});
  EXPECT_EQ(MarkedTiles(), std::vector<int>{});
  EXPECT_EQ(Texts(), texts);
}

// A missing tile ends the reset there: the tiles before it are reset, the mark and the texts
// of the press do not come.
TEST_F(ChestTrackerTest, AMissingTileStopsTheResetAtThatTile) {
  Launch();
  ASSERT_TRUE(Press(200));
  ASSERT_TRUE(Press(3));
  const Bound<UiImage> tile100 = Opener().tracker.tiles[99];
  Opener().tracker.tiles[99] = Bound<UiImage>{};
  EXPECT_FALSE(Press(150));
  Opener().tracker.tiles[99] = tile100;
  EXPECT_EQ(MarkedTiles(), std::vector<int>{});  // 3 was reset, 150 never marked
  EXPECT_EQ(Text("ChestNumber"), "3");
}

// The mark lives as long as the scene: a reload shows the scene's first content again, and no
// tracker state reaches the store.
TEST_F(ChestTrackerTest, SceneReloadBringsBackTheFirstContent) {
  Launch();
  const std::vector<std::string> first = Texts();
  const auto stored = store.Entries();
  ASSERT_TRUE(Press(42));
  EXPECT_EQ(store.Entries(), stored);
  host->LoadScene(std::string(kMainSceneName));
  host->ApplyPending();
  EXPECT_EQ(MarkedTiles(), std::vector<int>{});
  EXPECT_EQ(Texts(), first);
  EXPECT_FALSE(Shown("ChestTrackerCanvas"));
  EXPECT_FALSE(Shown("ChestTrackerCanvasInfo"));
}

// Every tile is a button that passes its own position.
TEST_F(ChestTrackerTest, EveryTileIsWiredToItsOwnPosition) {
  Launch();
  host->Current()->Get<UiPanel>("ChestTrackerCanvas").SetActive(true);
  for (int k = 1; k <= 240; ++k) {
    ASSERT_TRUE(Tap(fmt::format("Chest{}", k))) << k;
    ASSERT_EQ(Text("ChestNumber"), std::to_string(k));
  }
}

}  // namespace
}  // namespace chestsim
