/*
 * Covers the card page: first the static lookups that give a row its label and icon, which need no
 * scene, then the page itself, driven by taps. Those tests launch the scene, open the collection,
 * tap a tile or deck slot, and compare the selected card, the page's texts and the sounds played.
 * Taking the sounds also empties the record, so each test drops earlier sounds before the tap it
 * checks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/cards/card_orders.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

// The row lookups: named labels, member-name labels, shared icons and the fallbacks of values
// outside the enumerations.
TEST(CardRowLabels, LabelsAndIconsOfCharacteristics) {
  // The value is a plain int so that the table can also hold numbers with no enumerator, such as
  // 38 and -1. Those get their decimal digits as label and "spawn" as icon.
  struct Case {
    int value;
    const char* label;
    const char* icon;
  } const cases[] = {
      {static_cast<int>(Characs::HitSpeed), "Hit Speed", "hitspeed"},
      {static_cast<int>(Characs::Range), "Range", "range"},
      {static_cast<int>(Characs::JumpRange), "Jump Range", "dashrange"},
      {static_cast<int>(Characs::SpawnSpeed), "SpawnSpeed", "spawn"},
      {static_cast<int>(Characs::FumletSpeed), "Fumlet Speed", "speed"},
      {static_cast<int>(Characs::StonnikCount), "StonnikCount", "count"},
      {static_cast<int>(Characs::ZunmarkHitSpeed), "ZunmarkHitSpeed", "hitspeed"},
      {static_cast<int>(Characs::Width), "Width", "radius"},
      {static_cast<int>(Characs::Duration), "Duration", "spawn"},
      {static_cast<int>(Characs::EmbrithShieldHitpoints), "Embrith Shield Hitpoints", "chp"},
      {static_cast<int>(Characs::ProductionSpeed), "Production Speed", "spawn"},
      {static_cast<int>(Characs::Lifetime), "Lifetime", "spawn"},
      {38, "38", "spawn"},
      {-1, "-1", "spawn"},
  };
  for (const Case& c : cases) {
    const auto key = static_cast<Characs>(c.value);
    EXPECT_EQ(ChestOpener::CharacTxt(key), c.label) << c.value;
    EXPECT_EQ(ChestOpener::CharacImg(key), c.icon) << c.value;
  }
}

TEST(CardRowLabels, LabelsAndIconsOfStats) {
  // Here the fallback icon is "level", not the "spawn" of the characteristics. The smallest int is
  // included because it has no positive counterpart: code that negated it before printing the
  // digits would overflow.
  struct Case {
    int value;
    const char* label;
    const char* icon;
  } const cases[] = {
      {static_cast<int>(Stats::HP), "Hitpoints", "hp"},
      {static_cast<int>(Stats::Damage), "Damage", "dmg"},
      {static_cast<int>(Stats::DPS), "Damage per second", "dmgdps"},
      {static_cast<int>(Stats::DashDamage), "Dash Damage", "boost"},
      {static_cast<int>(Stats::JaskornLevel), "JaskornLevel", "level"},
      {static_cast<int>(Stats::KeskarnDamage), "Keskarn Damage", "crown"},
      {static_cast<int>(Stats::ZunmarkHitpoints), "ZunmarkHitpoints", "hp"},
      {static_cast<int>(Stats::AlvorrinLegendaryLevel), "Alvorrin Legendary Level", "mleg"},
      {static_cast<int>(Stats::HealingPerSecond), "Healing Per Second", "hps"},
      {static_cast<int>(Stats::ReflectedDamage), "ReflectedDamage", "dmg"},
      {static_cast<int>(Stats::WendrathSpawnDamage), "WendrathSpawnDamage", "areadmg"},
      {static_cast<int>(Stats::WendrathTowerDamage), "WendrathTowerDamage", "crown"},
      {static_cast<int>(Stats::GrunmossDamagePerSecond), "Grunmoss Damage per second", "dmgdps"},
      {47, "47", "level"},
      {std::numeric_limits<int>::min(), "-2147483648", "level"},
  };
  for (const Case& c : cases) {
    const auto key = static_cast<Stats>(c.value);
    EXPECT_EQ(ChestOpener::StatTxt(key), c.label) << c.value;
    EXPECT_EQ(ChestOpener::StatImg(key), c.icon) << c.value;
  }
}

// Every icon a row can show is one of the page's 25 pictures.
TEST(CardRowLabels, IconsAreTheTwentyFivePictures) {
  const std::vector<std::string> pictures{"hitspeed", "deploy", "range",  "target", "count", "speed",  "transport",
                                          "dashrange", "spawn", "frozen", "boost",  "radius", "hp",    "chp",
                                          "dmg",       "dmgdps", "areadmg", "dd",   "crown",  "level", "mcom",
                                          "mrare",     "mepic",  "mleg",    "hps"};
  std::vector<std::string> used;
  // Walks the values from 0 up to the count, so the count must grow with the enumeration or the
  // icon of a new member goes unchecked.
  for (int v = 0; v < kCharacsCount; ++v) used.push_back(ChestOpener::CharacImg(static_cast<Characs>(v)));
  for (int v = 0; v < kStatsCount; ++v) used.push_back(ChestOpener::StatImg(static_cast<Stats>(v)));
  // The two loops check both directions: no row asks for a picture outside the list, and no listed
  // picture is left without a row that uses it.
  for (const std::string& icon : used) EXPECT_NE(std::find(pictures.begin(), pictures.end(), icon), pictures.end()) << icon;
  for (const std::string& picture : pictures) EXPECT_NE(std::find(used.begin(), used.end(), picture), used.end()) << picture;
}

// Adds the two steps the page tests share; both act on the current scene, so Launch must come
// first.
class CardDetailTest : public MainSceneFixture {
 protected:
  // Drops the sounds of opening, so the next Take holds only what the test's own taps played. A
  // failed assertion here leaves this helper only, and the calling test runs on.
  void OpenCollection() {
    ASSERT_TRUE(Tap("CardsButton"));
    sound.Take();
  }
  // Slots are numbered from 1, as in the element names. The picture is put straight on the
  // element, with no change to the stored deck.
  void ShowSlot(int n, std::string_view picture) {
    host->Current()->Get<UiImage>(fmt::format("BattleDeckSlot{}", n)).SetSprite(sprites.Load(picture));
  }
};

// The fault mended: the page is hidden from the scene's start, so no button of it takes a tap
// before a card was opened.
TEST_F(CardDetailTest, PageStartsHidden) {
  Launch();
  for (const char* name : {"StatPage", "UseDeckBtn", "RemoveDeckBtn", "StatName", "StatUnitIcon", "StatCardRarity",
                           "StatCardType", "StatUnitDescript", "StatEXPIcon", "StatEXPText", "StatBtn0",
                           "StatBtnText9", "StatUpgradeText", "CancelBtn", "UpgradeBtn"}) {
    EXPECT_FALSE(host->Current()->Find(name)->IsActive()) << name;
  }
  // The page lies inside this panel. With the panel shown, a refused tap must come from the page
  // being hidden and not from its surroundings.
  host->Current()->Find("InvLoad")->SetActive(true);
  for (const char* button : {"UpgradeBtn", "CancelBtn", "UseDeckBtn", "RemoveDeckBtn"}) {
    EXPECT_EQ(host->Tap(button), TapResult::Refused) << button;
  }
  EXPECT_TRUE(sound.Take().empty());
}

// Each tile opens the page of its own kind, after the unit click; the handler names follow the
// card words, with the one exception of Umbrick.
TEST_F(CardDetailTest, EveryTileOpensItsOwnCard) {
  Launch();
  OpenCollection();
  for (const CardName name : kCardTileOrder) {
    const std::string word(ToString(name));
    ASSERT_TRUE(Tap(word)) << word;
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickUnit"}) << word;
    EXPECT_EQ(Opener().select, name);
    EXPECT_EQ(Text("StatName"), fmt::format("Level 1 {}", word));
    EXPECT_EQ(Picture("StatUnitIcon"), fmt::format("Cards/{}2", word));
    EXPECT_TRUE(Shown("StatPage"));
    // The tile is not shown while the page is open, so the page has to be cancelled before the
    // loop can tap the next one.
    EXPECT_FALSE(Shown(word));
    ASSERT_TRUE(Tap("CancelBtn"));
    sound.Take();
  }
  std::vector<std::string> names;
  for (const auto& h : ChestOpener::Handlers()) {
    // True only for names that begin with the prefix, since the search may match at position 0
    // alone.
    if (h.name.rfind("DisplayCard", 0) == 0) names.push_back(h.name + ">" + h.element);
  }
  // As many display handlers as tiles; a handler added without a tile, or the reverse, breaks the
  // match.
  ASSERT_EQ(names.size(), kCardTileOrder.size());
  EXPECT_NE(std::find(names.begin(), names.end(), "DisplayCardUmbrick>Umbrick"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "DisplayCardInfoVaskolm>Vaskolm"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "DisplayCardInfoUmbrick>Umbrick"), names.end());
  EXPECT_EQ(host->Current()->Find("Karnveld"), nullptr);
}

// A slot opens the card whose plain picture it shows; any other picture only clicks. Each slot
// reads its own picture alone.
TEST_F(CardDetailTest, DeckSlotsOpenTheCardTheyShow) {
  Launch();
  OpenCollection();
  ShowSlot(3, "Cards/Vaskolm");
  // Differs from the plain picture by its final digit, which is enough for the slot to open
  // nothing. Slot 1 is left as launched and slot 7 has no picture at all.
  ShowSlot(5, "Cards/Vaskolm1");
  ShowSlot(6, "Cards/Amvelk");
  host->Current()->Get<UiImage>("BattleDeckSlot7").SetSprite(nullptr);

  for (const char* slot : {"BattleDeckSlot1", "BattleDeckSlot5", "BattleDeckSlot7"}) {
    ASSERT_TRUE(Tap(slot)) << slot;
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickUnit"}) << slot;
    EXPECT_FALSE(Shown("StatPage")) << slot;
    // Tulvane is the selection before a card has been opened, so seeing it here means the tap left
    // the selection alone.
    EXPECT_EQ(Opener().select, CardName::Tulvane) << slot;
  }
  ASSERT_TRUE(Tap("BattleDeckSlot3"));
  EXPECT_EQ(sound.Take(), std::vector<std::string>{"clickUnit"});
  EXPECT_EQ(Opener().select, CardName::Vaskolm);
  EXPECT_EQ(Text("StatName"), "Level 1 Vaskolm");
  // With the page open, another slot fills it anew for its own card.
  ASSERT_TRUE(Tap("BattleDeckSlot6"));
  EXPECT_EQ(Opener().select, CardName::Amvelk);
  EXPECT_EQ(Text("StatName"), "Level 1 Amvelk");
  // An empty slot leaves the open page as it is.
  ASSERT_TRUE(Tap("BattleDeckSlot1"));
  EXPECT_TRUE(Shown("StatPage"));
  EXPECT_EQ(Opener().select, CardName::Amvelk);
}

// A refused upgrade plays the cancel sound and stores nothing, whatever the reason.
TEST_F(CardDetailTest, RefusedUpgradeWritesNothing) {
  // In the record the third field is the level and the fourth the copies. From level 2 an upgrade
  // takes 10 copies and 40 gold, so 39 gold or 9 copies each miss by one while the other condition
  // is met. Level 13 is refused despite ample copies and gold.
  struct Case {
    const char* reason;
    const char* record;
    std::int32_t gold;
  } const cases[] = {
      {"one gold short", "Frundel!1!2!10;", 39},
      {"one copy short", "Frundel!1!2!9;", 1000000},
      {"at the maximum level", "Frundel!1!13!50000;", 1000000},
      {"never received", "", 1000000},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, and must precede the launch that reads the new record.
    store.DeleteAll();
    store.SetString("cards", c.record);
    store.SetInt("gold", c.gold);
    Launch();
    OpenCollection();
    ASSERT_TRUE(Tap("Frundel")) << c.reason;
    sound.Take();
    // Taken after the page is open, so anything written by the launch or the earlier taps does not
    // count against the upgrade.
    const auto before = store.Entries();
    ASSERT_TRUE(Tap("UpgradeBtn")) << c.reason;
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"cancelSound"}) << c.reason;
    EXPECT_EQ(store.Entries(), before) << c.reason;
    EXPECT_TRUE(Shown("StatPage")) << c.reason;
  }
}

// Experience and gold stop at the int32 limits instead of overflowing.
TEST_F(CardDetailTest, UpgradeExperienceSaturates) {
  store.SetString("cards", "Frundel!1!1!2;");
  store.SetInt("gold", 5);
  // One below the limit, so a gain of 2 or more would overflow if simply added.
  store.SetInt("exp", std::numeric_limits<std::int32_t>::max() - 1);
  store.SetInt("pLv", std::numeric_limits<std::int32_t>::max());  // no Player Level payment
  Launch();
  OpenCollection();
  ASSERT_TRUE(Tap("Frundel"));
  ASSERT_TRUE(Tap("UpgradeBtn"));
  EXPECT_EQ(Opener().inv->exp, std::numeric_limits<std::int32_t>::max());
  // The upgrade from level 1 costs exactly the 5 gold held; a Player Level payment would leave a
  // remainder here.
  EXPECT_EQ(Opener().inv->gold, 0);
  // The capped value must reach the store as well as the loaded inventory.
  EXPECT_EQ(Stored().exp, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace chestsim
