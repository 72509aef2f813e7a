/*
 * Plays the shop's currency packs and the chest bonus upgrades through taps on a launched main
 * scene, then compares the sounds, the stored values and the texts on screen. Two tables hold the
 * regular cases and a loop replays the same steps for a row, so a new pack or bonus needs a row
 * and no new test. Balances go into the store before Launch, because the running controller works
 * from its own copies and writes them back over later changes to the store. Sounds are read with
 * Take, which also empties the list, so its place in the sequence decides which taps a check
 * covers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using ShopTest = MainSceneFixture;

// The status text of each currency key.
std::string StatusTextOf(const std::string& key) {
  if (key == "gold") return "BarGold";
  if (key == "gem") return "BarGems";
  // Whatever is neither gold nor gem ends here, so a misspelt key would quietly check the elixir
  // text instead of failing.
  return "ElixirText";
}

// One pack. The strings in pays and gains serve twice: as store keys and, through StatusTextOf, to
// find the text that shows the balance.
struct PackCase {
  const char* handler;
  const char* pays;
  std::int32_t price;
  const char* gains;
  // Added on top of the balance of 7 that the test seeds, so 1000 gold ends as 1007.
  std::int32_t amount;
  const char* sound;
};

// Six ordered pairs of paid and gained currency with three sizes make the 18 rows. The sound
// follows the gained currency, not the paid one. The size is written out, so a row removed without
// lowering it would leave an empty entry with null strings at the end.
constexpr std::array<PackCase, 18> kPacks{{
    {"PouchofGoldGemBuy", "gem", 60, "gold", 1000, "clickBuyGold"},
    {"BucketofGoldGemBuy", "gem", 500, "gold", 10000, "clickBuyGold"},
    {"WagonofGoldGemBuy", "gem", 4500, "gold", 100000, "clickBuyGold"},
    {"PouchofGoldElixirBuy", "elixir", 500, "gold", 1000, "clickBuyGold"},
    {"BucketofGoldElixirBuy", "elixir", 4900, "gold", 10000, "clickBuyGold"},
    {"WagonofGoldElixirBuy", "elixir", 48000, "gold", 100000, "clickBuyGold"},
    {"GlassOfElixirGemBuy", "gem", 60, "elixir", 500, "clickBuyElixir"},
    {"BottleOfElixirGemBuy", "gem", 280, "elixir", 2500, "clickBuyElixir"},
    {"FlaskOfElixirGemBuy", "gem", 4500, "elixir", 40950, "clickBuyElixir"},
    {"GlassOfElixirGoldBuy", "gold", 1210, "elixir", 500, "clickBuyElixir"},
    {"BottleOfElixirGoldBuy", "gold", 6075, "elixir", 2500, "clickBuyElixir"},
    {"FlaskOfElixirGoldBuy", "gold", 100000, "elixir", 40950, "clickBuyElixir"},
    {"FistfulOfGemGoldBuy", "gold", 9000, "gem", 80, "clickBuyGem"},
    {"PouchOfGemGoldBuy", "gold", 55000, "gem", 500, "clickBuyGem"},
    {"BucketOfGemGoldBuy", "gold", 129600, "gem", 1200, "clickBuyGem"},
    {"FistfulOfGemElixirBuy", "elixir", 1550, "gem", 80, "clickBuyGem"},
    {"PouchOfGemElixirBuy", "elixir", 9500, "gem", 500, "clickBuyGem"},
    {"BucketOfGemElixirBuy", "elixir", 22500, "gem", 1200, "clickBuyGem"},
}};

// Exactly the price buys and leaves 0 of the paid currency; the next press is refused with only
// the cancel sound, and still stores the (unchanged) counters.
TEST_F(ShopTest, EveryPackBuysAtExactlyItsPriceThenRefuses) {
  for (const PackCase& pack : kPacks) {
    SCOPED_TRACE(pack.handler);
    // Without this the previous pack's balances and purchase count would carry over, and the count
    // of 1 expected below would hold for the first row alone.
    store.DeleteAll();
    // A balance of 7 in the other two currencies shows that a gain is added rather than assigned.
    // The price must be stored after this loop, which would otherwise overwrite it with 7.
    for (const char* key : {"gold", "gem", "elixir"}) store.SetInt(key, 7);
    store.SetInt(pack.pays, pack.price);
    Launch();
    ASSERT_TRUE(Tap("ShopClicked"));
    // Drops the sound of opening the shop, so that the next Take holds the purchase alone.
    sound.Take();
    std::string third;
    for (const char* key : {"gold", "gem", "elixir"}) {
      // Finds the currency the pack does not touch: elixir for a pack that sells gold for gems.
      // The std::string conversions make this a comparison of text; two const char pointers would
      // be compared by address.
      if (key != std::string(pack.pays) && key != std::string(pack.gains)) third = key;
    }

    // A pack rewrites the status texts of its own two currencies only.
    SetText(StatusTextOf(third), "untouched");
    ASSERT_TRUE(Tap(pack.handler));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{pack.sound});
    EXPECT_EQ(Text(StatusTextOf(third)), "untouched");
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(store.GetInt(pack.pays, -1), 0);
    EXPECT_EQ(store.GetInt(pack.gains), 7 + pack.amount);
    EXPECT_EQ(store.GetInt(third), 7);
    EXPECT_EQ(Text(StatusTextOf(pack.pays)), "0");
    EXPECT_EQ(Text(StatusTextOf(pack.gains)), std::to_string(7 + pack.amount));
    EXPECT_EQ(store.GetInt("shopBuyUpgradeCount"), 1);
    // The counter text comes from the same purchase as the stored count, so both must move
    // together.
    EXPECT_EQ(Text("shopBuyCounter"), "1/5");

    // Tamper with a stored counter: the refused press writes the counters back.
    // A refused press writes no text.
    store.SetInt("shopBuyUpgradeCount", 42);
    // Nor does it run the goal evaluation, which would rewrite the goal counters.
    for (const char* key : {"gold", "gem", "elixir"}) SetText(StatusTextOf(key), "untouched");
    SetText("shopBuyCounter", "untouched");
    // The paid balance is now 0 and below the price, so the same button takes the refusal path.
    ASSERT_TRUE(Tap(pack.handler));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"cancelSound"});
    for (const char* key : {"gold", "gem", "elixir"}) EXPECT_EQ(Text(StatusTextOf(key)), "untouched") << key;
    // Getting 1 back instead of 42 shows that the refused press stores the count held in memory
    // and does not read the store again.
    EXPECT_EQ(store.GetInt("shopBuyUpgradeCount"), 1);
    EXPECT_EQ(store.GetInt(pack.pays, -1), 0);
    EXPECT_EQ(store.GetInt(pack.gains), 7 + pack.amount);
    EXPECT_EQ(Text("shopBuyCounter"), "untouched");
  }
}

// The pack adds 1000 gold to a balance 10 below the maximum. Plain 32-bit addition would overflow
// by 990; the expected result is the maximum itself, both stored and shown.
TEST_F(ShopTest, AGainNearTheInt32MaximumStopsThere) {
  store.SetInt("gem", 60);
  store.SetInt("gold", std::numeric_limits<std::int32_t>::max() - 10);
  Launch();
  ASSERT_TRUE(Tap("ShopClicked"));
  ASSERT_TRUE(Tap("PouchofGoldGemBuy"));
  EXPECT_EQ(store.GetInt("gold"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Text("BarGold"), "2147483647");
}

// One bonus upgrade, paid in gems. The stored names are kept as separate fields because the bonus,
// its price and its step counter follow no common pattern.
struct BonusCase {
  const char* handler;
  const char* bonus;    // inventory key
  const char* price;    // controller key
  const char* counter;  // controller key
  const char* word;     // element stem of currentBonus<X>Text / nextBonus<X>Text
  const char* costText;
  // The price on an empty store, hence the controller's default. secondPrice is what the first
  // step must leave behind.
  std::int32_t firstPrice;
  std::int32_t secondPrice;
  const char* sound;
  const char* suffix;
};

// The prices are expected results and are not written to the store. A changed default in the
// controller therefore has to be changed here too.
constexpr std::array<BonusCase, 5> kBonuses{{
    {"ExtraExpUpgradeClicked", "expExtra", "extraExpUpgrade", "extraExpUpgradeCounter", "Exp", "expUpgradeCostText", 100,
     186, "clickBuyExp", " Exp per chest"},
    {"ExtraGoldUpgradeClicked", "goldExtra", "extraGoldUpgrade", "extraGoldUpgradeCounter", "Gold",
     "goldUpgradeCostText", 100, 186, "clickBuyGold", " Gold per chest"},
    {"ExtraTrophyUpgradeClicked", "trophyExtra", "extraTrophyUpgrade", "extraTrophyUpgradeCounter", "Trophy",
     "trophyUpgradeCostText", 10000, 14286, "clickBuyTrophy", " Trophy per chest"},
    {"ExtraGemUpgradeClicked", "gemExtra", "extraGemUpgrade", "extraGemUpgradeCounter", "Gem", "gemUpgradeCostText",
     15000, 20000, "clickBuyGem", " Gem per chest"},
    {"ExtraElixirUpgradeClicked", "elixirExtra", "extraElixirUpgrade", "extraElixirUpgradeCounter", "Elixir",
     "elixirUpgradeCostText", 5000, 5714, "clickBuyElixir", " Elixir per chest"},
}};

// From the defaults, with exactly the first price in gems: one step, then a refused one.
TEST_F(ShopTest, EveryBonusTakesItsFirstStepThenRefuses) {
  for (const BonusCase& b : kBonuses) {
    SCOPED_TRACE(b.handler);
    store.DeleteAll();
    // Seeds the balance and nothing else, so that price, counter and bonus start from their
    // defaults.
    store.SetInt("gem", b.firstPrice);
    Launch();
    ASSERT_TRUE(Tap("UpgradesClicked"));
    // Checks the sound of opening the pop-up and also clears it, which keeps the step's own sound
    // alone in the later check.
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickButton"});
    EXPECT_EQ(Text(std::string("currentBonus") + b.word + "Text"), std::string("Current: \n +0") + b.suffix);
    EXPECT_EQ(Text(std::string("nextBonus") + b.word + "Text"), std::string("Next: \n +1") + b.suffix);
    EXPECT_EQ(Text(b.costText), "Upgrade for " + std::to_string(b.firstPrice));

    // A step rewrites BarGems and its own three texts, no other status text.
    SetText("BarGold", "untouched");
    SetText("ElixirText", "untouched");
    ASSERT_TRUE(Tap(b.handler));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{b.sound});
    EXPECT_EQ(Text("BarGold"), "untouched");
    EXPECT_EQ(Text("ElixirText"), "untouched");
    EXPECT_EQ(store.GetInt("gem", -1), 0);
    EXPECT_EQ(Text("BarGems"), "0");
    EXPECT_EQ(store.GetInt(b.bonus), 1);
    // The step counter starts at 1 while the bonus starts at 0, so after one step they stand at 2
    // and 1.
    EXPECT_EQ(store.GetInt(b.counter), 2);
    EXPECT_EQ(store.GetInt(b.price), b.secondPrice);
    EXPECT_EQ(store.GetInt("extraUpgradeCount"), 1);
    EXPECT_EQ(Text(std::string("currentBonus") + b.word + "Text"), std::string("Current: \n +1") + b.suffix);
    EXPECT_EQ(Text(std::string("nextBonus") + b.word + "Text"), std::string("Next: \n +2") + b.suffix);
    EXPECT_EQ(Text(b.costText), "Upgrade for " + std::to_string(b.secondPrice));

    // A refused step writes no text and runs no goal evaluation.
    const std::vector<std::string> texts{"BarGems", std::string("currentBonus") + b.word + "Text",
                                         std::string("nextBonus") + b.word + "Text", b.costText, "extraUpgradeCounter"};
    // Marks the texts after the successful step has been checked; a marker that survives the next
    // tap proves that nothing was written there.
    for (const std::string& text : texts) SetText(text, "untouched");
    ASSERT_TRUE(Tap(b.handler));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"cancelSound"});
    EXPECT_EQ(store.GetInt(b.bonus), 1);
    EXPECT_EQ(store.GetInt(b.counter), 2);
    EXPECT_EQ(store.GetInt(b.price), b.secondPrice);
    EXPECT_EQ(store.GetInt("extraUpgradeCount"), 1);
    for (const std::string& text : texts) EXPECT_EQ(Text(text), "untouched") << text;
  }
}

// Prices from stored step counters: the product c * K is taken in 64 bits (40000 * 70000 is past
// the int32 range), the sum is clamped at the int32 maximum, and a price at that maximum or below
// 0 is never sold, whatever the balance.
TEST_F(ShopTest, BonusPricesAreComputedWideAndClamped) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Price and counter are the stored values before the tap, nextPrice the stored price after it.
  // In the first row the rise is (40000 + 400000000) / 2 = 200020000, giving 201020000 + 1000 =
  // 201021000. The same sum with counter 1 is (1 + 10000) / 2 = 5000 in whole numbers, which is
  // the step from 15000 to 20000 in the bonus table.
  struct Case {
    std::int32_t price;
    std::int32_t counter;
    bool sold;
    std::int32_t nextPrice;
  } const cases[] = {
      {1000, 40000, true, 1000 + (40000 + 400000000) / 2},
      {kMax - 1, 1000, true, kMax},
      {kMax, 5, false, kMax},
      {-50, 1, false, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    store.DeleteAll();
    // With the largest possible balance a refusal cannot come from a lack of gems, so it must come
    // from the price itself.
    store.SetInt("gem", kMax);
    store.SetInt("extraGemUpgrade", c.price);
    store.SetInt("extraGemUpgradeCounter", c.counter);
    Launch();
    ASSERT_TRUE(Tap("UpgradesClicked"));
    sound.Take();
    ASSERT_TRUE(Tap("ExtraGemUpgradeClicked"));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{c.sold ? "clickBuyGem" : "cancelSound"});
    EXPECT_EQ(store.GetInt("extraGemUpgrade"), c.nextPrice);
    // At a price one below the maximum the sale goes through and leaves 1 gem. A refused negative
    // price must not add gems either.
    EXPECT_EQ(store.GetInt("gem"), c.sold ? kMax - c.price : kMax);
    EXPECT_EQ(store.GetInt("gemExtra"), c.sold ? 1 : 0);
    EXPECT_EQ(store.GetInt("extraGemUpgradeCounter"), c.sold ? c.counter + 1 : c.counter);
  }
}

TEST_F(ShopTest, ClosingTheBonusPopUpStoresAndHidesIt) {
  Launch();
  ASSERT_TRUE(Tap("UpgradesClicked"));
  EXPECT_TRUE(Shown("Upgrades"));
  // Changes the stored count behind the controller's back; closing the pop-up must replace the 9
  // with the 0 held in memory.
  store.SetInt("extraUpgradeCount", 9);
  ASSERT_TRUE(Tap("UpgradesClicked_No"));
  EXPECT_FALSE(Shown("Upgrades"));
  EXPECT_EQ(store.GetInt("extraUpgradeCount", -1), 0);
  // Nothing was taken in between, so the list holds one click for opening and one for closing.
  EXPECT_EQ(sound.Take(), (std::vector<std::string>{"clickButton", "clickButton"}));
}

}  // namespace
}  // namespace chestsim
