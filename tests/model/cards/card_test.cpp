// The base card: levelling tables, the upgrade rule and the base step.
#include "model/cards/card.h"

#include <gtest/gtest.h>

#include <memory>

namespace chestsim {
namespace {

// A bare kind: the base rules without any stats of its own.
class TestCard final : public Card {
 public:
  // Sets just enough for the base rules to run; the single HP value is what the stat text test
  // reads.
  explicit TestCard(Rarity r) {
    name = codename = "TestCard";
    rarity = r;
    stats.Set(Stats::HP, 10);
  }
};

// The first copy makes the card owned and is not counted. Three copies therefore leave dups at 2,
// exactly what the step from level 1 needs.
TEST(CardModel, NewCardOfEveryRarity) {
  struct Case {
    Rarity rarity;
    std::int32_t gold;
  };
  for (const Case c : {Case{Rarity::Common, 5}, Case{Rarity::Rare, 20}, Case{Rarity::Epic, 400},
                       Case{Rarity::Legendary, 5000}}) {
    TestCard card(c.rarity);
    EXPECT_EQ(card.upgrade, 1);
    EXPECT_EQ(card.dups, 0);
    EXPECT_FALSE(card.has);
    EXPECT_EQ(card.Up(), 2);
    EXPECT_FALSE(card.UpReq());
    EXPECT_EQ(card.UpGold(), c.gold);
    card.AddDup();
    card.AddDup();
    card.AddDup();
    EXPECT_TRUE(card.has);
    EXPECT_EQ(card.dups, 2);
    EXPECT_TRUE(card.UpReq());
  }
}

// Upgrade does not ask UpReq for permission: it takes the copies and raises the level regardless.
// A common card at level 3 with 5 copies pays 25 and ends at -20, and an epic card passes its
// maximum of 8 to reach 9.
TEST(CardModel, StepsAtTheTopLevels) {
  struct Case {
    Rarity rarity;
    std::int32_t level, dups;
    bool upReq;
    std::int32_t gold, experience, levelAfter, dupsAfter;
    bool upReqAfter;
    std::int32_t goldAfter;
  };
  // The rows at a rarity's maximum, such as rare at 11 or epic at 8, expect no permission however
  // many copies there are.
  const Case cases[] = {
      {Rarity::Legendary, 4, 40, true, 100000, 1600, 5, 0, false, 120000},
      {Rarity::Common, 12, 10000, true, 350000, 10000, 13, 0, false, 350000},
      {Rarity::Common, 11, 5000, true, 250000, 7900, 12, 0, false, 350000},
      {Rarity::Rare, 11, 5000, false, 250000, 7900, 12, 0, false, 350000},
      {Rarity::Epic, 11, 5000, false, 250000, 7900, 12, 0, false, 350000},
      {Rarity::Rare, 7, 400, true, 8000, 400, 8, 0, false, 200000},
      {Rarity::Epic, 8, 100000, false, 200000, 2700, 9, 99300, false, 200000},
      {Rarity::Common, 3, 5, false, 100, 6, 4, -20, false, 350},
  };
  for (const auto& c : cases) {
    TestCard card(c.rarity);
    card.has = true;
    card.upgrade = c.level;
    card.dups = c.dups;
    // Permission and gold are read before Upgrade, which changes the level they depend on. The
    // experience returned belongs to the level being left.
    EXPECT_EQ(card.UpReq(), c.upReq) << c.level;
    EXPECT_EQ(card.UpGold(), c.gold) << c.level;
    EXPECT_EQ(card.Upgrade(), c.experience) << c.level;
    EXPECT_EQ(card.upgrade, c.levelAfter);
    EXPECT_EQ(card.dups, c.dupsAfter);
    EXPECT_EQ(card.UpReq(), c.upReqAfter);
    EXPECT_EQ(card.UpGold(), c.goldAfter);
  }
}

TEST(CardModel, TablesOutsideTheirRowsTakeTheLastEntry) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int; a wider
  // literal would give the list mixed types and not compile.
  for (std::int32_t level : {0, -1, 12, 13, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(CopiesForLevel(level), 10000) << level;
    EXPECT_EQ(GoldForLevel(level, Rarity::Rare), 350000) << level;
    EXPECT_EQ(ExperienceForLevel(level, Rarity::Epic), 10000) << level;
  }
  EXPECT_EQ(MaxLevel(Rarity::Common), 13);
  EXPECT_EQ(MaxLevel(Rarity::Rare), 11);
  EXPECT_EQ(MaxLevel(Rarity::Epic), 8);
  EXPECT_EQ(MaxLevel(Rarity::Legendary), 5);
}

TEST(CardModel, StatTextAndMissingKey) {
  TestCard card(Rarity::Common);
  EXPECT_EQ(card.Stat(Stats::HP), "10");
  // HP alone was set, so another stat must throw rather than read as 0.
  EXPECT_THROW((void)card.Stat(Stats::DPS), MissingKey);
  card.cost = 7;
  EXPECT_EQ(card.Cost(), "7");
}

TEST(OrderedMap, KeepsInsertionOrderAndReplacesInPlace) {
  OrderedMap<Stats, std::int32_t> map;
  map.Set(Stats::DPS, 1);
  map.Set(Stats::HP, 2);
  map.Set(Stats::DPS, 3);
  ASSERT_EQ(map.Size(), 2u);
  // DPS keeps its first position although its value was replaced after HP was added.
  EXPECT_EQ(map.EntryAt(0), (std::pair{Stats::DPS, 3}));
  EXPECT_EQ(map.EntryAt(1), (std::pair{Stats::HP, 2}));
  EXPECT_THROW((void)map.At(Stats::Damage), MissingKey);
  EXPECT_EQ(map.Size(), 2u);  // a failed read inserts nothing
}

TEST(EnumNames, RoundTripEveryMember) {
  // Relies on the members being numbered from 0 without gaps.
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto name = ToString(static_cast<CardName>(v));
    EXPECT_EQ(ParseCardName(name), static_cast<CardName>(v));
  }
  EXPECT_EQ(ToString(CardName::Karnveld), "Karnveld");
  EXPECT_EQ(static_cast<int>(CardName::Amvelk), 103);
  EXPECT_EQ(ToString(Stats::GrunmossDamagePerSecond), "GrunmossDamagePerSecond");
  EXPECT_EQ(static_cast<int>(Characs::Lifetime), 37);
  EXPECT_EQ(ParseRarity("Legendary"), Rarity::Legendary);
  // Parsing is case-sensitive: Frundel is a member, frundel is not.
  EXPECT_FALSE(ParseCardName("frundel").has_value());
  // 104 is the first value past the last member, Amvelk at 103.
  EXPECT_THROW((void)ToString(static_cast<CardName>(104)), std::out_of_range);
}

}  // namespace
}  // namespace chestsim
