#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controller/scene_fields.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

class NavigationTest : public MainSceneFixture {};

// Every tab, pop-up and arena-list handler against the shown flags of the elements it may
// switch, from everything shown and from everything hidden: 'S' shows, 'H' hides, '.' leaves
// the flag as it was. The collection tab also closes the restart dialog.
TEST_F(NavigationTest, EachHandlerShowsAndHidesItsOwnPanelsOnly) {
  const std::vector<std::string> elements{"InvLoad",           "RestartCanvas",     "ArenaManage", "ArenaList",
                                          "ArenaListClicked1", "ArenaListClicked2", "Shop",        "Achievements",
                                          "CloseBtnIcon",      "CloseBtn",          "Upgrades",    "StatsCanvas"};
  struct Case {
    const char* handler;
    void (ChestOpener::*call)();
    const char* sound;
    const char* flags;  // one letter per element above
  } const cases[] = {
      {"ChestOpenClicked", &ChestOpener::ChestOpenClicked, "clickMenuSound", "HHHHHH......"},
      {"ArenaManageClicked", &ChestOpener::ArenaManageClicked, "clickMenuSound", "HHSHSS..HH.."},
      {"InvLoadClicked", &ChestOpener::InvLoadClicked, "clickMenuSound", "SHHHHH......"},
      {"RestartCanvasClicked", &ChestOpener::RestartCanvasClicked, "clickMenuSound", "HSHHHH......"},
      {"ShopClicked", &ChestOpener::ShopClicked, "clickButton", "HHHHHHS....."},
      {"ShopClicked_No", &ChestOpener::ShopClicked_No, "clickButton", "HHHHHHH....."},
      {"AchievementsClicked", &ChestOpener::AchievementsClicked, "clickButton", ".......S...."},
      {"AchievementsClicked_No", &ChestOpener::AchievementsClicked_No, "clickButton", ".......H...."},
      {"RestartClicked_No", &ChestOpener::RestartClicked_No, "clickButton", ".H.........."},
      {"ArenaListClick", &ChestOpener::ArenaListClick, "clickArena", "...SHH..SS.."},
      {"CloseBtnClicked", &ChestOpener::CloseBtnClicked, "clickButton", "...HSS..HH.."},
  };
  Launch();
  for (const Case& c : cases) {
    for (const bool before : {true, false}) {
      SCOPED_TRACE(std::string(c.handler) + (before ? " from shown" : " from hidden"));
      for (const std::string& e : elements) host->Current()->Find(e)->SetActive(before);
      (Opener().*c.call)();
      const std::vector<std::string> played = sound.Take();
      ASSERT_FALSE(played.empty());
      EXPECT_EQ(played.front(), c.sound);
      for (std::size_t i = 0; i < elements.size(); ++i) {
        const bool expected = c.flags[i] == 'S' || (c.flags[i] == '.' && before);
        EXPECT_EQ(host->Current()->Find(elements[i])->IsActive(), expected) << elements[i];
      }
    }
  }
}

// Only market: and https: links are opened; the first use pays its reward and reloads the
// scene whatever the link is.
TEST_F(NavigationTest, ReviewOpensOnlyAllowedSchemesAndAlwaysPaysTheFirstUse) {
  struct Case {
    const char* url;
    bool opened;
  } const cases[] = {
      {"market://details?id=org.example.app", true},
      {"https://example.org/app", true},
      {"http://example.org/app", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"; rm -rf ~", false},
      {" market://details?id=x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    store.DeleteAll();
    urls.Take();
    services.settings.reviewUrl = c.url;
    Launch();
    ASSERT_TRUE(Tap("ShopClicked"));
    ASSERT_TRUE(Tap("ReviewClicked"));
    EXPECT_EQ(urls.Take(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(store.GetInt("ReviewClickedOnce"), 1);
    EXPECT_EQ(store.GetInt("gem"), 2500);
    EXPECT_EQ(store.GetInt("gold"), 5000);
    EXPECT_EQ(store.GetInt("trophy"), 50);
    EXPECT_EQ(store.GetInt("exp"), 250);
    EXPECT_FALSE(Shown("Shop"));  // the scene was loaded again
    EXPECT_EQ(Text("BarGems"), "2500");
  }
}

TEST_F(NavigationTest, AFailingLinkHandlerDoesNotStopTheReward) {
  urls.fail = true;
  Launch();
  ASSERT_TRUE(Tap("ReviewClicked"));
  EXPECT_EQ(store.GetInt("ReviewClickedOnce"), 1);
  EXPECT_EQ(store.GetInt("gem"), 2500);
  EXPECT_EQ(host->FailureCount(), 0);
  // Later uses pay nothing and play nothing.
  urls.fail = false;
  ASSERT_TRUE(Tap("ShopClicked"));
  sound.Take();
  ASSERT_TRUE(Tap("ReviewClicked"));
  EXPECT_EQ(urls.Opened().size(), 1u);
  EXPECT_EQ(store.GetInt("gem"), 2500);
  EXPECT_TRUE(Shown("Shop"));
  EXPECT_TRUE(sound.Take().empty());
}

// The wipe is committed on its own, as one unit, before the reloaded scene writes its defaults.
TEST_F(NavigationTest, RestartDeletesEveryKeyInOneCommitThenStartsFromDefaults) {
  testing::RecordingStore log;
  services.store = &log;
  log.SetInt("gold", 99999);
  log.SetInt("pLv", 30);
  log.SetString("cards", "Vaskolm!1!3!0;");
  log.SetFloat("Deckd1", 1);
  log.SetInt("someOtherKey", 5);
  log.Commit();
  Launch();
  ASSERT_TRUE(Tap("RestartCanvasClicked"));
  log.keysAtCommit.clear();
  ASSERT_TRUE(Tap("RestartClicked_Yes"));
  ASSERT_EQ(log.keysAtCommit.size(), 2u);
  EXPECT_EQ(log.keysAtCommit[0], 0u);   // the handler's commit: nothing left
  EXPECT_EQ(log.keysAtCommit[1], 62u);  // the new scene's start: the 62 counters
  EXPECT_FALSE(log.HasKey("gold"));
  EXPECT_FALSE(log.HasKey("someOtherKey"));
  EXPECT_EQ(log.GetInt("pLv", -1), 10);
  EXPECT_FALSE(Shown("RestartCanvas"));
  EXPECT_EQ(Text("BarGold"), "0");
  EXPECT_EQ(Text("ReachXLevelText"), "Reach Player Level 10");
}

// Opening the collection with eight neutral slots zeroes the sixteen deck counters; a card in
// any slot leaves them alone.
TEST_F(NavigationTest, CollectionTabResetsTheDeckCountersOnlyWhenEverySlotIsEmpty) {
  for (const bool cardInSlot : {false, true}) {
    SCOPED_TRACE(cardInSlot);
    store.DeleteAll();
    store.SetFloat("Deckd1", 1);
    store.SetFloat("Deckd8", 1);
    store.SetFloat("DeckElixir1", 3);
    store.SetFloat("DeckElixir8", 4);
    Launch();
    EXPECT_EQ(Text("DeckElixir"), "3.50");
    if (cardInSlot) host->Current()->Get<UiImage>("BattleDeckSlot8").SetSprite(sprites.Load("Cards/Tulvane"));
    ASSERT_TRUE(Tap("CardsButton"));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickMenuSound"});
    EXPECT_EQ(store.GetFloat("Deckd1", -1), cardInSlot ? 1.0f : 0.0f);
    EXPECT_EQ(store.GetFloat("DeckElixir8", -1), cardInSlot ? 4.0f : 0.0f);
    EXPECT_EQ(Opener().inv->Deckd8, cardInSlot ? 1.0f : 0.0f);
    EXPECT_EQ(Text("DeckElixir"), cardInSlot ? "3.50" : "0");
  }
}

// The collection tab shows the list with fresh pictures and labels from the store, and hides
// the detail page.
TEST_F(NavigationTest, CollectionTabLoadsTheCardList) {
  store.SetString("cards", "Vaskolm!1!3!0;Amvelk!1!2!1;");
  Launch();
  for (const char* tile : {"Vaskolm", "Amvelk"}) host->Current()->Find(tile)->SetActive(false);
  host->Current()->Get<UiText>("KarnveldLv").SetText("untouched");
  ASSERT_TRUE(Tap("CardsButton"));
  EXPECT_EQ(Picture("Vaskolm"), "Cards/Vaskolm");
  EXPECT_EQ(Text("VaskolmLv"), "Level 3");
  EXPECT_EQ(Picture("Amvelk"), "Cards/Amvelk");
  EXPECT_EQ(Text("AmvelkLv"), "Level 2");
  EXPECT_EQ(Picture("Savrenth"), "Cards/Savrenth1");
  EXPECT_EQ(Text("SavrenthLv"), "Level 1");
  EXPECT_EQ(Text("KarnveldLv"), "untouched");
  for (const CardName name : kCardTileOrder) {
    const std::string word(ToString(name));
    EXPECT_TRUE(Shown(word)) << word;
    EXPECT_EQ(Picture(word).rfind("Cards/" + word, 0), 0u) << word;
  }
  for (const char* element : {"StatPage", "UseDeckBtn", "RemoveDeckBtn", "StatName", "StatUnitIcon", "StatCardRarity",
                              "StatCardType", "StatUnitDescript", "StatEXPIcon", "StatEXPText", "StatBtn0", "StatBtn9",
                              "StatBtnText0", "StatBtnText9", "StatUpgradeText", "CancelBtn", "UpgradeBtn"}) {
    EXPECT_FALSE(Shown(element)) << element;
  }
  EXPECT_TRUE(Opener().inv->cards.At(CardName::Vaskolm)->has);
}

}  // namespace
}  // namespace chestsim
