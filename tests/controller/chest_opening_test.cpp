#include <gtest/gtest.h>

#include <string>

#include "model/chests/thrummen_chest.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using ChestOpeningTest = MainSceneFixture;

TEST_F(ChestOpeningTest, SceneStartHidesSidePanelsAndStoresTheCounters) {
  Launch();
  for (const char* panel : {"ChestTrackerCanvas", "ChestTrackerCanvasInfo", "RestartCanvas", "InvLoad", "ArenaManage",
                            "Achievements", "Upgrades", "Shop", "StatsCanvas"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  int ints = 0;
  for (const auto& [key, value] : store.Entries()) ints += std::holds_alternative<std::int32_t>(value) ? 1 : 0;
  EXPECT_GE(ints, 62);
  EXPECT_EQ(store.GetInt("pLv", -1), 10);
  EXPECT_EQ(store.GetInt("ostravChestOpened", -1), 10);
}

// A Thrummen chest: gold at the press, gems at the first tap, then the card entries from the
// last to the first, each credited when shown, then main mode.
TEST_F(ChestOpeningTest, ThrummenRevealsGoldGemsThenCardsLastToFirst) {
  Launch();
  ChestOpener& o = Opener();
  ASSERT_TRUE(Tap("ThrummenChestClicked"));
  EXPECT_EQ(sound.Take(), std::vector<std::string>{"thrummenChestOpen"});
  ASSERT_GT(o.gold, 0);
  ASSERT_GE(o.gem, 1);
  const auto entries = static_cast<std::int32_t>(o.rollNames.size());
  ASSERT_GE(entries, 1);
  EXPECT_TRUE(Shown("StatsCanvas"));
  EXPECT_FALSE(Shown("CardsButton"));
  EXPECT_EQ(Text("LootUnitName"), "Gold");
  EXPECT_EQ(Text("LootUnitQuantity"), std::to_string(o.gold));
  EXPECT_EQ(Text("LootLeftText"), std::to_string(entries));
  EXPECT_EQ(Picture("LootIcon"), "Sprites/chests/gold");
  EXPECT_EQ(Picture("LootChestClick"), "Sprites/chests/" + o.thrummenChest->Name());
  // The press counted the opening and stored everything.
  Inventory afterPress = Stored();
  EXPECT_EQ(afterPress.gold, o.gold);
  EXPECT_EQ(afterPress.gem, 0);
  EXPECT_EQ(afterPress.trophy, 1);
  EXPECT_GE(afterPress.exp, 1);
  EXPECT_LE(afterPress.exp, 4);
  EXPECT_EQ(store.GetInt("thrummenChestCount"), 1);
  EXPECT_EQ(store.GetInt("anyChestCount"), 1);

  ASSERT_TRUE(Tap("LootBoxClicked"));
  EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickGotGold"});
  EXPECT_EQ(Text("LootUnitName"), "Gem");
  EXPECT_EQ(Text("LootPlayerPref2"), std::to_string(o.gem));
  EXPECT_EQ(Stored().gem, o.gem);

  for (std::int32_t i = entries - 1; i >= 0; --i) {
    ASSERT_TRUE(Tap("LootBoxClicked"));
    const CardName name = o.rollNames[static_cast<std::size_t>(i)];
    const std::string word(ToString(name));
    EXPECT_EQ(Text("LootUnitName"), word);
    EXPECT_EQ(Text("LootUnitQuantity"), std::to_string(o.rollValues[static_cast<std::size_t>(i)]));
    EXPECT_EQ(Text("LootLeftText"), std::to_string(i));
    EXPECT_EQ(Picture("LootIcon"), "Cards/" + word + "2");
    Inventory stored = Stored();
    EXPECT_TRUE(stored.cards.At(name)->has);
  }
  ASSERT_TRUE(Tap("LootBoxClicked"));
  EXPECT_FALSE(Shown("StatsCanvas"));
  EXPECT_TRUE(Shown("CardsButton"));
  EXPECT_FALSE(Tap("LootBoxClicked"));  // hidden with the overlay
}

TEST_F(ChestOpeningTest, CardsOnlyChestsShowTheLastEntryAtOnce) {
  Launch();
  ChestOpener& o = Opener();
  for (const char* button : {"NarvoltChestClicked", "UlmeridChestClicked"}) {
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(o.gold, 0);
    ASSERT_FALSE(o.rollNames.empty());
    EXPECT_EQ(Text("LootUnitName"), ToString(o.rollNames.back())) << button;
    EXPECT_EQ(Text("LootLeftText"), std::to_string(o.rollNames.size() - 1));
  }
  EXPECT_EQ(sound.Take(), (std::vector<std::string>{"pellorySabrantChestOpen", "ulmeridOstravChestOpen"}));
  EXPECT_EQ(store.GetInt("narvoltChestCount"), 1);
  EXPECT_EQ(store.GetInt("ulmeridChestCount"), 1);
  EXPECT_EQ(store.GetInt("anyChestCount"), 2);
}

TEST_F(ChestOpeningTest, NewCardWithThreeCopiesKeepsTwoSpares) {
  Launch();
  ChestOpener& o = Opener();
  ASSERT_TRUE(Tap("NarvoltChestClicked"));
  // Replace the rest of the reveal by one entry of three copies of a card not owned yet.
  const CardName fresh = CardName::Amvelk;
  ASSERT_FALSE(o.inv->cards.At(fresh)->has);
  o.rollNames = {fresh};
  o.rollValues = {3};
  o.count = 0;
  ASSERT_TRUE(Tap("LootBoxClicked"));
  EXPECT_EQ(Text("LootPlayerPref2"), "2");
  EXPECT_EQ(Text("LootPlayerPref1"), "Level 1");
  EXPECT_EQ(Text("LootUnitType"), "Epic Card");
  Inventory stored = Stored();
  EXPECT_TRUE(stored.cards.At(fresh)->has);
  EXPECT_EQ(stored.cards.At(fresh)->dups, 2);
  EXPECT_EQ(stored.Amvelk, 3);
}

TEST_F(ChestOpeningTest, ChestPressAddsTheBonuses) {
  store.SetInt("expExtra", 10);
  store.SetInt("goldExtra", 100);
  store.SetInt("trophyExtra", 5);
  store.SetInt("gemExtra", 7);
  store.SetInt("elixirExtra", 9);
  Launch();
  ASSERT_TRUE(Tap("UlmeridChestClicked"));
  Inventory stored = Stored();
  EXPECT_GE(stored.exp, 11);
  EXPECT_LE(stored.exp, 14);
  EXPECT_EQ(stored.gold, 100);
  EXPECT_EQ(stored.trophy, 6);
  EXPECT_EQ(stored.gem, 7);
  EXPECT_EQ(stored.elixir, 9);
}

TEST_F(ChestOpeningTest, ArenaStepsFollowTheStoredTrophies) {
  struct Case {
    std::int32_t trophies;
    std::string ostravPicture;
  } const cases[] = {{0, "Sprites/icons/ostravchest"},
                     {1999, "Sprites/icons/ostravchest"},
                     {2000, "Sprites/icons/ulmeridostravchest"},
                     {40000, "Sprites/icons/ulmeridostravchest"}};
  for (const Case& c : cases) {
    store.DeleteAll();
    store.SetInt("trophy", c.trophies);
    Launch();
    EXPECT_EQ(Picture("UlmeridOstravImg"), c.ostravPicture) << c.trophies;
  }
}

TEST_F(ChestOpeningTest, WithoutAdvertManagerButtonsDoNothing) {
  Launch(/*withAdManager=*/false);
  ChestOpener& o = Opener();
  Tap("ThrummenChestClicked");
  EXPECT_TRUE(sound.Take().empty());
  EXPECT_EQ(o.c, nullptr);
  EXPECT_FALSE(Shown("StatsCanvas"));
  EXPECT_EQ(store.GetInt("anyChestCount"), 0);
}

TEST_F(ChestOpeningTest, PaidReopeningNeedsAChosenChest) {
  Launch();
  ChestOpener& o = Opener();
  o.ZeraDurirClicked();
  EXPECT_FALSE(Shown("StatsCanvas"));
  EXPECT_EQ(o.inv->exp, 0);
  ASSERT_TRUE(Tap("NarvoltChestClicked"));
  const std::int32_t exp = o.inv->exp;
  sound.Take();
  o.ZeraDurirClicked();
  EXPECT_TRUE(sound.Take().empty());
  EXPECT_EQ(o.inv->exp, exp + 10);
  EXPECT_EQ(o.inv->trophy, 2);
  EXPECT_EQ(store.GetInt("narvoltChestCount"), 1);  // not counted
}

}  // namespace
}  // namespace chestsim
