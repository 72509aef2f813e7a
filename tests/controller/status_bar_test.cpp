/*
 * Checks how stored progress turns into the texts and pictures of the status bar, and how the
 * average deck cost is formatted. The formatter is called directly with a chosen separator; the
 * other tests fill the store, launch the scene and read its elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "controller/chest_opener.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

// 3.125 and 0.125 are exact in binary, so they are true ties: rounding to even would give 3.12 and
// 0.12. A value that rounds to zero loses its minus sign, and NaN or an infinity gives a bare 0.
TEST(DeckAverage, FormatsTwoDecimalsHalfAwayFromZero) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    const char* separator;
    const char* expected;
  } const cases[] = {
      {11.0f / 3.0f, ".", "3.67"}, {3.125f, ".", "3.13"}, {-3.125f, ".", "-3.13"}, {4.0f, ".", "4.00"},
      {3.125f, ",", "3,13"},        {-0.001f, ".", "0.00"}, {0.125f, ".", "0.13"},  {std::nanf(""), ".", "0"},
      {inf, ".", "0"},              {-inf, ".", "0"},       {1e20f, ".", "100000002004087734272.00"},
      {2.5f, "\u066b", "2\u066b50"},  // a separator of more than one byte stays whole
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDeckAverage(c.value, c.separator), c.expected) << c.value;
}

using StatusBarTest = MainSceneFixture;

TEST_F(StatusBarTest, FreshStartShowsLevelZeroAndEmptyDeck) {
  Launch();
  EXPECT_EQ(Text("BarXPLvl"), "0");
  EXPECT_EQ(Text("BarXP"), "0/100");
  EXPECT_EQ(Text("DeckElixir"), "0");
  EXPECT_EQ(Text("TrophyLeagueTextExpBar"), "0/1");
  EXPECT_EQ(Picture("TrophyLeagueImageChange"), "Sprites/arenas/arena0");
  EXPECT_EQ(Picture("UlmeridOstravImg"), "Sprites/icons/ostravchest");
  EXPECT_TRUE(Shown("CardsButton"));
  EXPECT_FALSE(Shown("StatsCanvas"));
}

TEST_F(StatusBarTest, StoredValuesReachTheStatusBar) {
  store.SetInt("exp", 100);
  store.SetInt("gold", 1234);
  store.SetInt("gem", -5);
  store.SetInt("elixir", 77);
  // One trophy short of the top league, so the label still shows a goal.
  store.SetInt("trophy", 39999);
  store.SetFloat("DeckElixir1", 3);
  store.SetFloat("DeckElixir2", 4);
  store.SetFloat("DeckElixir3", 4);
  for (const char* k : {"Deckd1", "Deckd2", "Deckd3"}) store.SetFloat(k, 1);
  Launch();
  EXPECT_EQ(Text("BarXPLvl"), "1");
  // Reaching 100 exp uses up level 0 exactly: progress restarts at 0 and the next goal is 200.
  EXPECT_EQ(Text("BarXP"), "0/200");
  EXPECT_EQ(Text("BarGold"), "1234");
  EXPECT_EQ(Text("BarGems"), "-5");
  EXPECT_EQ(Text("ElixirText"), "77");
  // (3 + 4 + 4) / 3 slots is 3.67, with the separator of the user's locale.
  EXPECT_EQ(Text("DeckElixir"), "3" + UserDecimalSeparator() + "67");
  EXPECT_EQ(Text("TrophyLeagueTextExpBar"), "39999/40000");
  EXPECT_EQ(Picture("TrophyLeagueImageChange"), "Sprites/arenas/arena22");
}

// A cost without its slot value makes the average 5 / 0, an infinity that must not reach the
// screen.
TEST_F(StatusBarTest, CostsWithoutSlotsShowZeroNotInfinity) {
  store.SetFloat("DeckElixir4", 5);
  Launch();
  EXPECT_EQ(Text("DeckElixir"), "0");
}

TEST_F(StatusBarTest, TopLeagueLabelInMainAndLootMode) {
  store.SetInt("trophy", 40000);
  Launch();
  EXPECT_EQ(Text("TrophyLeagueTextExpBar"), kTopLeagueLabel);
  EXPECT_EQ(Picture("TrophyLeagueImageChange"), "Sprites/arenas/arena23");
  ASSERT_TRUE(Tap("NarvoltChestClicked"));
  EXPECT_TRUE(Shown("StatsCanvas"));
  EXPECT_EQ(Text("TrophyLeagueTextExpBar"), kTopLeagueLabel);
}

}  // namespace
}  // namespace chestsim
