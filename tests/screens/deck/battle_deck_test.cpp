#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

class BattleDeckTest : public MainSceneFixture {
 protected:
  // Owns each card at its level, then starts the scene.
  void LaunchOwning(const std::map<CardName, int>& owned) {
    std::string record;
    for (const auto& [name, level] : owned) record += fmt::format("{}!1!{}!0;", ToString(name), level);
    store.SetString("cards", record);
    Launch();
  }
  UiElement& Element(std::string_view name) { return *host->Current()->Find(name); }
  void ShowSlot(int n, std::string_view picture) {
    host->Current()->Get<UiImage>(fmt::format("BattleDeckSlot{}", n)).SetSprite(sprites.Load(picture));
  }
  // The eight slots as card words ("-" for the empty picture, the path itself for any other).
  std::string Pictures() {
    std::vector<std::string> words;
    for (int n = 1; n <= 8; ++n) {
      const std::string path = Picture(fmt::format("BattleDeckSlot{}", n));
      words.push_back(path == "Sprites/CardList" ? "-" : path.rfind("Cards/", 0) == 0 ? path.substr(6) : path);
    }
    return fmt::format("{}", fmt::join(words, " "));
  }
  // The stored counters of the eight slots: "Deckd/DeckElixir" each.
  std::string StoredCounters() {
    std::vector<std::string> slots;
    for (int n = 1; n <= 8; ++n) {
      slots.push_back(fmt::format("{}/{}", store.GetFloat(fmt::format("Deckd{}", n)),
                                  store.GetFloat(fmt::format("DeckElixir{}", n))));
    }
    return fmt::format("{}", fmt::join(slots, " "));
  }
  std::string Labels() {
    std::vector<std::string> labels;
    for (int n = 1; n <= 8; ++n) labels.push_back(Text(fmt::format("BattleDeck{}", n)));
    return fmt::format("{}", fmt::join(labels, "|"));
  }
  static std::string Decimal(std::string text) {
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, UserDecimalSeparator());
    return text;
  }
  // Opens the detail page and hides a card tile, as the page does, so a handler's closing shows.
  void OpenPage() {
    for (const char* name : {"StatPage", "UseDeckBtn", "RemoveDeckBtn"}) Element(name).SetActive(true);
    Element("Vaskolm").SetActive(false);
  }
  bool PageOpen() { return Element("StatPage").IsActive(); }
};

// A deck filled, overfilled, emptied in the middle and filled again. Each step runs on an open
// detail page with a sentinel gold value in memory, so every outcome shows whether it wrote the
// inventory, closed the page and showed the tiles.
TEST_F(BattleDeckTest, PutsAndRemovalsKeepPicturesCountersLabelsAndAverageInStep) {
  LaunchOwning({{CardName::Tolmiric, 2},
                {CardName::Rindvar, 1},
                {CardName::Zephrik, 1},
                {CardName::Sarpenth, 1},
                {CardName::Oskarn, 4},
                {CardName::Alvorrin, 1},
                {CardName::Yskeld, 1},
                {CardName::Vaskolm, 3},
                {CardName::Hulbrin, 5}});
  enum class Op { Put, Remove };
  struct Step {
    Op op;
    CardName card;
    const char* sound;
    bool closes;
    const char* pictures;
    const char* counters;
    const char* labels;
    const char* average;
  } const steps[] = {
      {Op::Put, CardName::Jubrel, "cancelSound", false, "- - - - - - - -", "0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0", "|||||||",
       "0"},
      {Op::Remove, CardName::Vaskolm, "cancelSound", false, "- - - - - - - -", "0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0",
       "|||||||", "0"},
      {Op::Put, CardName::Tolmiric, "clickUpgrade", true, "Tolmiric - - - - - - -", "1/4 0/0 0/0 0/0 0/0 0/0 0/0 0/0",
       "Level 2|||||||", "4.00"},
      {Op::Put, CardName::Rindvar, "clickUpgrade", true, "Tolmiric Rindvar - - - - - -",
       "1/4 1/1 0/0 0/0 0/0 0/0 0/0 0/0", "Level 2|Level 1||||||", "2.50"},
      {Op::Put, CardName::Zephrik, "clickUpgrade", true, "Tolmiric Rindvar Zephrik - - - - -",
       "1/4 1/1 1/4 0/0 0/0 0/0 0/0 0/0", "Level 2|Level 1|Level 1|||||", "3.00"},
      {Op::Put, CardName::Sarpenth, "clickUpgrade", true, "Tolmiric Rindvar Zephrik Sarpenth - - - -",
       "1/4 1/1 1/4 1/1 0/0 0/0 0/0 0/0", "Level 2|Level 1|Level 1|Level 1||||", "2.50"},
      {Op::Put, CardName::Oskarn, "clickUpgrade", true, "Tolmiric Rindvar Zephrik Sarpenth Oskarn - - -",
       "1/4 1/1 1/4 1/1 1/9 0/0 0/0 0/0", "Level 2|Level 1|Level 1|Level 1|Level 4|||", "3.80"},
      {Op::Put, CardName::Alvorrin, "clickUpgrade", true, "Tolmiric Rindvar Zephrik Sarpenth Oskarn Alvorrin - -",
       "1/4 1/1 1/4 1/1 1/9 1/1 0/0 0/0", "Level 2|Level 1|Level 1|Level 1|Level 4|Level 1||", "3.33"},
      {Op::Put, CardName::Yskeld, "clickUpgrade", true, "Tolmiric Rindvar Zephrik Sarpenth Oskarn Alvorrin Yskeld -",
       "1/4 1/1 1/4 1/1 1/9 1/1 1/1 0/0", "Level 2|Level 1|Level 1|Level 1|Level 4|Level 1|Level 1|", "3.00"},
      // 25 / 8 is an exact tie: rounded half away from zero.
      {Op::Put, CardName::Vaskolm, "clickUpgrade", true,
       "Tolmiric Rindvar Zephrik Sarpenth Oskarn Alvorrin Yskeld Vaskolm", "1/4 1/1 1/4 1/1 1/9 1/1 1/1 1/4",
       "Level 2|Level 1|Level 1|Level 1|Level 4|Level 1|Level 1|Level 3", "3.13"},
      // A full deck takes nothing, and refuses a card already in it the same way.
      {Op::Put, CardName::Hulbrin, "cancelSound", false,
       "Tolmiric Rindvar Zephrik Sarpenth Oskarn Alvorrin Yskeld Vaskolm", "1/4 1/1 1/4 1/1 1/9 1/1 1/1 1/4",
       "Level 2|Level 1|Level 1|Level 1|Level 4|Level 1|Level 1|Level 3", "3.13"},
      {Op::Put, CardName::Vaskolm, "cancelSound", false,
       "Tolmiric Rindvar Zephrik Sarpenth Oskarn Alvorrin Yskeld Vaskolm", "1/4 1/1 1/4 1/1 1/9 1/1 1/1 1/4",
       "Level 2|Level 1|Level 1|Level 1|Level 4|Level 1|Level 1|Level 3", "3.13"},
      {Op::Remove, CardName::Oskarn, "clickUpgrade", true,
       "Tolmiric Rindvar Zephrik Sarpenth - Alvorrin Yskeld Vaskolm", "1/4 1/1 1/4 1/1 0/0 1/1 1/1 1/4",
       "Level 2|Level 1|Level 1|Level 1||Level 1|Level 1|Level 3", "2.29"},
      // With a free slot, a card already in the deck plays the put's sound and changes nothing.
      {Op::Put, CardName::Vaskolm, "clickUpgrade", false, "Tolmiric Rindvar Zephrik Sarpenth - Alvorrin Yskeld Vaskolm",
       "1/4 1/1 1/4 1/1 0/0 1/1 1/1 1/4", "Level 2|Level 1|Level 1|Level 1||Level 1|Level 1|Level 3", "2.29"},
      {Op::Put, CardName::Hulbrin, "clickUpgrade", true,
       "Tolmiric Rindvar Zephrik Sarpenth Hulbrin Alvorrin Yskeld Vaskolm", "1/4 1/1 1/4 1/1 1/3 1/1 1/1 1/4",
       "Level 2|Level 1|Level 1|Level 1|Level 5|Level 1|Level 1|Level 3", "2.38"},
      {Op::Remove, CardName::Tolmiric, "clickUpgrade", true,
       "- Rindvar Zephrik Sarpenth Hulbrin Alvorrin Yskeld Vaskolm", "0/0 1/1 1/4 1/1 1/3 1/1 1/1 1/4",
       "|Level 1|Level 1|Level 1|Level 5|Level 1|Level 1|Level 3", "2.14"},
      {Op::Remove, CardName::Tolmiric, "cancelSound", false,
       "- Rindvar Zephrik Sarpenth Hulbrin Alvorrin Yskeld Vaskolm", "0/0 1/1 1/4 1/1 1/3 1/1 1/1 1/4",
       "|Level 1|Level 1|Level 1|Level 5|Level 1|Level 1|Level 3", "2.14"},
  };
  std::int32_t sentinel = 5000;
  for (const Step& s : steps) {
    SCOPED_TRACE(fmt::format("{} {}", s.op == Op::Put ? "put" : "remove", ToString(s.card)));
    OpenPage();
    Opener().inv->gold = ++sentinel;
    Opener().select = s.card;
    ASSERT_TRUE(host->Dispatch([&] {
      if (s.op == Op::Put) {
        Opener().UseBattleDeck();
      } else {
        Opener().RemoveBattleDeck();
      }
    }));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{s.sound});
    EXPECT_EQ(Pictures(), s.pictures);
    EXPECT_EQ(StoredCounters(), s.counters);
    EXPECT_EQ(Labels(), s.labels);
    EXPECT_EQ(Text("DeckElixir"), Decimal(s.average));
    EXPECT_EQ(store.GetInt("gold"), sentinel) << "inventory not written";
    EXPECT_EQ(Text("BarGold"), std::to_string(sentinel)) << "status bar not refreshed";
    EXPECT_EQ(PageOpen(), !s.closes);
    EXPECT_EQ(Element("Vaskolm").IsActive(), s.closes);
  }
}

// Removal looks at pictures alone: ownership, the counters' values and what a slot held before
// play no part.
TEST_F(BattleDeckTest, RemovalEmptiesTheFirstSlotShowingTheCardsPicture) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> shown;  // slot, picture
    CardName select;
    const char* sound;
    const char* pictures;
    const char* counters;
    const char* average;
  } const cases[] = {
      // The card under Karnveld is a Zephrik: its picture and deck cost are Zephrik's.
      {"Karnveld",
       {{2, "Cards/Zephrik"}},
       CardName::Karnveld,
       "clickUpgrade",
       "- - - - - - - -",
       "1/4 0/0 0/0 0/0 0/0 0/0 0/0 0/0",
       "4.00"},
      // Only the lower slot; its counters held nothing, so they go negative and are stored so.
      {"twice in the deck",
       {{3, "Cards/Vaskolm"}, {6, "Cards/Vaskolm"}},
       CardName::Vaskolm,
       "clickUpgrade",
       "- - - - - Vaskolm - -",
       "1/4 1/4 -1/-4 0/0 0/0 0/0 0/0 0/0",
       "4.00"},
      // Not owned: taken out all the same, with its deck cost 1 (its own cost is 2).
      {"not owned",
       {{1, "Cards/Sarpenth"}},
       CardName::Sarpenth,
       "clickUpgrade",
       "- - - - - - - -",
       "0/3 1/4 0/0 0/0 0/0 0/0 0/0 0/0",
       "7.00"},
      {"a picture of another path",
       {{1, "Cards/Vaskolm1"}, {4, "Cards/Vaskolm2"}},
       CardName::Vaskolm,
       "cancelSound",
       "Vaskolm1 - - Vaskolm2 - - - -",
       "1/4 1/4 0/0 0/0 0/0 0/0 0/0 0/0",
       "4.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    // Two slots' worth of counters that no picture matches.
    store.SetFloat("Deckd1", 1);
    store.SetFloat("DeckElixir1", 4);
    store.SetFloat("Deckd2", 1);
    store.SetFloat("DeckElixir2", 4);
    Launch();
    for (const auto& [slot, picture] : c.shown) ShowSlot(slot, picture);
    Opener().select = c.select;
    ASSERT_TRUE(host->Dispatch([&] { Opener().RemoveBattleDeck(); }));
    EXPECT_EQ(sound.Take(), std::vector<std::string>{c.sound});
    EXPECT_EQ(Pictures(), c.pictures);
    EXPECT_EQ(StoredCounters(), c.counters);
    EXPECT_EQ(Text("DeckElixir"), Decimal(c.average));
  }
}

// A handler that cannot play its sound ends there: no slot, counter or stored value changes.
TEST_F(BattleDeckTest, WithoutASoundPlayerNothingChanges) {
  LaunchOwning({{CardName::Vaskolm, 1}});
  ShowSlot(2, "Cards/Vaskolm");
  host->GetServices().sound = nullptr;
  for (void (ChestOpener::*handler)() : {&ChestOpener::UseBattleDeck, &ChestOpener::RemoveBattleDeck}) {
    Opener().select = CardName::Vaskolm;
    EXPECT_FALSE(host->Dispatch([&] { (Opener().*handler)(); }));
    EXPECT_EQ(host->LastFailure(), "missing source");
    EXPECT_EQ(Pictures(), "- Vaskolm - - - - - -");
    EXPECT_FALSE(store.HasKey("Deckd1"));
    EXPECT_FALSE(store.HasKey("Deckd2"));
  }
}

// The page's two deck buttons run the two edits.
TEST_F(BattleDeckTest, DeckButtonsOfTheDetailPagePutAndRemove) {
  LaunchOwning({{CardName::Vaskolm, 3}});
  ASSERT_TRUE(Tap("CardsButton"));
  OpenPage();
  Opener().select = CardName::Vaskolm;
  ASSERT_TRUE(Tap("UseDeckBtn"));
  EXPECT_EQ(Pictures(), "Vaskolm - - - - - - -");
  OpenPage();
  ASSERT_TRUE(Tap("RemoveDeckBtn"));
  EXPECT_EQ(Pictures(), "- - - - - - - -");
  EXPECT_EQ(Stored().Deckd1, 0.0f);
}

}  // namespace
}  // namespace chestsim
