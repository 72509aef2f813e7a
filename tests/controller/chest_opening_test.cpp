/*
 * Presses chest buttons in a launched main scene and compares the overlay's labels and pictures,
 * the ChestOpener's fields and the inventory read back from the store. A chest press rolls the
 * loot, counts the opening and shows a first item; taps on LootBoxClicked then walk through the
 * rest. Preferences and seeds are set before Launch, because scene start uses them. Rolled loot is
 * checked against the opener's own lists or a chest built alike.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "model/chests/brennit_chest.h"
#include "model/chests/cravath_chest.h"
#include "model/chests/dorvin_chest.h"
#include "model/chests/hobrenn_chest.h"
#include "model/chests/narvolt_chest.h"
#include "model/chests/ostrav_chest.h"
#include "model/chests/pellory_chest.h"
#include "model/chests/sabrant_chest.h"
#include "model/chests/thrummen_chest.h"
#include "model/chests/ulmerid_chest.h"
#include "model/chests/wistrad_chest.h"
#include "model/chests/zofran_chest.h"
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
  // The fallback of -1 tells a stored default of 10 from a missing key.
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
  // The roll is random, so its size is taken from the opener. The left label counts card entries
  // alone: with three it reads 3 at the gold, although the gems are still to come.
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
  // The gems are already rolled but not yet credited; the tap that shows them adds them to the
  // store.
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
  EXPECT_FALSE(Shown("LootSpareCaption")) << "the stock label names a resource's number";
  EXPECT_EQ(Stored().gem, o.gem);

  // With three entries i runs 2, 1, 0 and the left label shows the same numbers, since entry i has
  // i entries before it still to be revealed.
  for (std::int32_t i = entries - 1; i >= 0; --i) {
    ASSERT_TRUE(Tap("LootBoxClicked"));
    const CardName name = o.rollNames[static_cast<std::size_t>(i)];
    const std::string word(ToString(name));
    EXPECT_EQ(Text("LootUnitName"), word);
    EXPECT_EQ(Text("LootUnitQuantity"), std::to_string(o.rollValues[static_cast<std::size_t>(i)]));
    EXPECT_EQ(Text("LootLeftText"), std::to_string(i));
    EXPECT_TRUE(Shown("LootSpareCaption")) << "a card's spare copies carry their caption";
    EXPECT_EQ(Picture("LootIcon"), "Cards/" + word + "2");
    // Read from the store, so this proves that the card was saved by its own tap and not just held
    // in memory.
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
    // The second chest is pressed while the first reveal is still open; the press replaces the
    // roll, so the lists read below belong to the newest chest.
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
  // The press comes first because LootBoxClicked can be tapped only while the overlay is shown.
  ASSERT_TRUE(Tap("NarvoltChestClicked"));
  // Replace the rest of the reveal by one entry of three copies of a card not owned yet.
  const CardName fresh = CardName::Amvelk;
  ASSERT_FALSE(o.inv->cards.At(fresh)->has);
  o.rollNames = {fresh};
  o.rollValues = {3};
  // Set together with both lists, so that the next tap shows entry 0, the only one.
  o.count = 0;
  ASSERT_TRUE(Tap("LootBoxClicked"));
  EXPECT_EQ(Text("LootPlayerPref2"), "2");
  EXPECT_EQ(Text("LootPlayerPref1"), "Level 1");
  EXPECT_EQ(Text("LootUnitType"), "Epic Card");
  Inventory stored = Stored();
  EXPECT_TRUE(stored.cards.At(fresh)->has);
  // The first copy unlocks the card, so 3 - 1 = 2 are spare, while the goal counter takes all 3.
  EXPECT_EQ(stored.cards.At(fresh)->dups, 2);
  EXPECT_EQ(stored.copies[CardName::Amvelk], 3);
}

// A card step evaluates the goals (and so writes the goal texts) before its copies reach the
// card's goal counter; the chest button evaluates after it has counted the opening.
TEST_F(ChestOpeningTest, GoalTextsSeeCardCopiesAtTheNextEvaluation) {
  Launch();
  ChestOpener& o = Opener();
  ASSERT_TRUE(Tap("ThrummenChestClicked"));
  ASSERT_TRUE(Tap("LootBoxClicked"));  // the gems
  ASSERT_TRUE(Tap("LootBoxClicked"));  // the last card entry
  const std::string word(ToString(o.rollNames.back()));
  const std::int32_t copies = o.rollValues.back();
  // Two copies, say, would leave 0/5 on the label and 2 in the store until the next evaluation.
  EXPECT_EQ(Text(word + "Counter"), "0/5");
  EXPECT_EQ(store.GetInt(word), copies);
  EXPECT_EQ(Text("ThrummenChestCounter"), "1/5");

  ASSERT_TRUE(Tap("NarvoltChestClicked"));  // its card step runs inside the press
  const std::string shown(ToString(o.rollNames.back()));
  // The total comes from the store and not from rollValues, so that copies of this card from the
  // Thrummen chest are counted too.
  EXPECT_EQ(Text(shown + "Counter"), fmt::format("{}/5", store.GetInt(shown)));
  EXPECT_EQ(Text("narvoltChestCounter"), "1/7");
  EXPECT_EQ(Text("anyChestCounter"), "2/7");
}

// A press brings 1 to 4 exp and 1 trophy of its own, hence 10 + 1 to 10 + 4 exp and 5 + 1
// trophies. This chest gives no gold or gems itself, so those totals are the bonus alone.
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

// The picture changes exactly at 2000 trophies: 1999 still gives the first one, 2000 the second,
// which also holds at 40000.
TEST_F(ChestOpeningTest, ArenaStepsFollowTheStoredTrophies) {
  struct Case {
    std::int32_t trophies;
    std::string ostravPicture;
  } const cases[] = {{0, "Sprites/icons/ostravchest"},
                     {1999, "Sprites/icons/ostravchest"},
                     {2000, "Sprites/icons/ulmeridostravchest"},
                     {40000, "Sprites/icons/ulmeridostravchest"}};
  for (const Case& c : cases) {
    // A launch writes to the store, so each case clears it before setting its trophies.
    store.DeleteAll();
    store.SetInt("trophy", c.trophies);
    Launch();
    EXPECT_EQ(Picture("UlmeridOstravImg"), c.ostravPicture) << c.trophies;
  }
}

// Every chest is built in the fixed kind order from the run's seeds and stepped once per arena
// reached: its openings match a chest of its kind built and stepped the same way by hand.
TEST_F(ChestOpeningTest, EveryChestGetsOneArenaStepPerArenaReached) {
  struct Case {
    std::int32_t trophies;
    std::int32_t arena;
  } const cases[] = {{0, 0}, {1, 1}, {2000, 7}, {40000, 23}};
  constexpr std::uint64_t kRunSeed = 777;
  for (const Case& tc : cases) {
    store.DeleteAll();
    store.SetInt("trophy", tc.trophies);
    // Replaced before Launch, because building the scene draws the chests' seeds from this source.
    seeds = SeedSource(kRunSeed);
    Launch();
    ChestOpener& o = Opener();
    EXPECT_EQ(o.arena, tc.arena);

    SeedSource reference(kRunSeed);
    // The tag carries only the chest type. Each call draws the next seed and then steps the chest
    // once per arena, so 2000 trophies mean 7 calls of UpArena.
    auto make = [&](auto tag) -> std::unique_ptr<Chest> {
      using Kind = typename decltype(tag)::type;
      auto chest = std::make_unique<Kind>(std::make_unique<SeededRandom>(reference.NextSeed()));
      for (std::int32_t step = 0; step < tc.arena; ++step) chest->UpArena();
      return chest;
    };
    // The elements of a braced list are evaluated from left to right, so the seeds are drawn in
    // the order written here. Moving a chest would give it another kind's seed and break the
    // comparison.
    const std::unique_ptr<Chest> expected[] = {
        make(std::type_identity<ThrummenChest>{}), make(std::type_identity<BrennitChest>{}),
        make(std::type_identity<DorvinChest>{}),   make(std::type_identity<SabrantChest>{}),
        make(std::type_identity<HobrennChest>{}),  make(std::type_identity<WistradChest>{}),
        make(std::type_identity<ZofranChest>{}),   make(std::type_identity<NarvoltChest>{}),
        make(std::type_identity<UlmeridChest>{}),  make(std::type_identity<CravathChest>{}),
        make(std::type_identity<PelloryChest>{}),  make(std::type_identity<OstravChest>{})};
    Chest* const actual[] = {o.thrummenChest.get(), o.brennitChest.get(), o.dorvinChest.get(), o.sabrantChest.get(),
                             o.hobrennChest.get(),  o.wistradChest.get(), o.zofranChest.get(), o.narvoltChest.get(),
                             o.ulmeridChest.get(),  o.cravathChest.get(), o.pelloryChest.get(), o.ostravChest.get()};
    for (std::size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(actual[k]->Name(), expected[k]->Name());
      // The generators run on between openings, so an extra or missing draw in one opening would
      // shift the later ones; a single opening could match by chance.
      for (int opening = 0; opening < 20; ++opening) {
        std::int32_t gold[2]{};
        std::int32_t gem[2]{};
        const Loot got = actual[k]->Open(gold[0], gem[0]);
        const Loot want = expected[k]->Open(gold[1], gem[1]);
        ASSERT_EQ(gold[0], gold[1]) << actual[k]->Name() << " at " << tc.trophies << " trophies";
        ASSERT_EQ(gem[0], gem[1]) << actual[k]->Name();
        // Equal sizes are required first, so that e is in range for both loots.
        ASSERT_EQ(got.Size(), want.Size()) << actual[k]->Name() << " at " << tc.trophies << " trophies";
        for (std::size_t e = 0; e < got.Size(); ++e) {
          ASSERT_EQ(got.EntryAt(e).first, want.EntryAt(e).first) << actual[k]->Name() << " at " << tc.trophies;
          ASSERT_EQ(got.EntryAt(e).second, want.EntryAt(e).second) << actual[k]->Name();
        }
      }
    }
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
  // Called directly with no chest pressed since Launch, it must leave the overlay closed and exp
  // at 0.
  o.ZeraDurirClicked();
  EXPECT_FALSE(Shown("StatsCanvas"));
  EXPECT_EQ(o.inv->exp, 0);
  ASSERT_TRUE(Tap("NarvoltChestClicked"));
  // The press added a random 1 to 4 exp, so the fixed 10 of the reopening is measured from here.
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
