// The 28 Rare card kinds: their level tables against the level rule, their level stats, their
// particular cells and Rethmar's range texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/card_kinds.h"
#include "model/cards/kind_helpers.h"
#include "model/cards/level_rule.h"

namespace chestsim {
namespace {

using testing::AtLevel;
using testing::CellCase;
using testing::CharacKeys;
using testing::Ex;
using testing::Factory;
using testing::KindData;
using testing::Make;
using testing::TextCase;

// Each kind's type, cost, number of characteristics and level-1 stats, and the cells where its
// level table departs from the level rule: written here on their own, not taken from the kinds'
// sources, so that a wrong entry in a kind's table fails.
const std::vector<KindData>& RareKinds() {
  using T = CardType;
  // An exception replaces the rule for one cell, and the other cells of that stat still follow it.
  // Ylbrand's HP runs two levels behind up to level 8 (level 4 holds 1100 * 110 / 100 = 1210),
  // then rejoins the rule at level 9 with 2332. Drovell's KeskarnDamage is four times the floored
  // DPS, so level 2 is 4 * 38 = 152 where R1 would give 154. A Series starts at level 2 and needs
  // ten values to reach level 11; it may repeat cells that agree with the rule, such as Fennoch's
  // 308.
  static const std::vector<KindData> kinds = {
      {"Kelvarn", Make<Kelvarn>, T::Troop, 4, 7, "HP 290, Damage 81, DPS 81", {}},
      {"Rusvald", Make<Rusvald>, T::Troop, 4, 7, "HP 600, Damage 325, DPS 180", Ex().At(Stats::DPS, 3, 216)},
      {"Travolk", Make<Travolk>, T::Troop, 5, 7, "HP 340, AreaDamage 130, DPS 92", {}},
      {"Yorrun", Make<Yorrun>, T::Troop, 4, 7, "HP 800, Damage 150, DPS 100", {}},
      {"Ivrosk", Make<Ivrosk>, T::Troop, 3, 7, "HP 395, Damage 147, DPS 98", {}},
      {"Kestrim", Make<Kestrim>, T::Troop, 3, 7, "HP 123, Damage 53, DPS 81", {}},
      {"Morquel", Make<Morquel>, T::Troop, 4, 6, "HP 430, Damage 140, ChargeDamage 280, GwillowLevel 3",
       Ex().At(Stats::ChargeDamage, 9, 592)},
      {"Nivelth", Make<Nivelth>, T::Troop, 5, 7, "HP 1900, Damage 120, DPS 80", {}},
      {"Oskarn", Make<Oskarn>, T::Troop, 9, 7, "HP 340, Damage 100, DPS 90", {}},
      {"Tindrasc", Make<Tindrasc>, T::Troop, 2, 7, "HP 595, Damage 40, DPS 16, DeathDamage 40", {}},
      {"Umbrick", Make<Umbrick>, T::Troop, 4, 7, "HP 880, AreaDamage 120, DPS 80", {}},
      {"Vorlisk", Make<Vorlisk>, T::Troop, 4, 7, "HP 340, Damage 100, DPS 90", {}},
      {"Fennoch", Make<Fennoch>, T::Spell, 6, 2, "AreaDamage 700, KeskarnDamage 280",
       Ex().Series(Stats::KeskarnDamage, {308, 339, 373, 409, 448, 493, 541, 594, 653, 717})},
      {"Glimvar", Make<Glimvar>, T::Spell, 4, 2, "AreaDamage 325, KeskarnDamage 130",
       Ex().Series(Stats::KeskarnDamage, {143, 158, 173, 190, 208, 229, 251, 276, 303, 333})},
      {"Plimsk", Make<Plimsk>, T::Building, 6, 3, "HP 580", {}},
      {"Rethmar", Make<Rethmar>, T::Troop, 5, 5, "HP 800, Damage 20, DPS 50", {}},
      {"Trevask", Make<Trevask>, T::Building, 4, 4, "HP 570, SarpenthLevel 3", {}},
      {"Veddrik", Make<Veddrik>, T::Building, 3, 4, "HP 240, LurvashLevel 3",
       Ex().At(Stats::HP, 8, 462).At(Stats::HP, 10, 558)},
      {"Xerrow", Make<Xerrow>, T::Building, 5, 4, "HP 735, ZunmarkLevel 3", {}},
      {"Ylbrand", Make<Ylbrand>, T::Building, 7, 4, "HP 1100, GwillowLevel 3",
       Ex().At(Stats::HP, 2, 1100)
           .At(Stats::HP, 3, 1100)
           .At(Stats::HP, 4, 1210)
           .At(Stats::HP, 5, 1331)
           .At(Stats::HP, 6, 1463)
           .At(Stats::HP, 7, 1606)
           .At(Stats::HP, 8, 1760)},
      {"Zephrik", Make<Zephrik>, T::Building, 5, 5, "HP 950, AreaDamage 100, DPS 62",
       Ex().At(Stats::HP, 7, 1673)
           .At(Stats::HP, 8, 1835)
           .At(Stats::HP, 9, 2016)
           .At(Stats::HP, 10, 2217)
           .At(Stats::HP, 11, 2436)},
      {"Chessik", Make<Chessik>, T::Troop, 4, 8, "HP 250, Damage 40, DPS 25", {}},
      {"Drovell", Make<Drovell>, T::Spell, 3, 2, "DPS 35, KeskarnDamage 140",
       Ex().Series(Stats::KeskarnDamage, {152, 168, 184, 204, 224, 244, 268, 296, 324, 356})},
      {"Jelvorn", Make<Jelvorn>, T::Troop, 4, 7, "HP 455, Damage 150, DPS 136", {}},
      {"Mordrun", Make<Mordrun>, T::Troop, 5, 7, "HP 395, Damage 32, DPS 26", {}},
      {"Qualtheb", Make<Qualtheb>, T::Troop, 3, 7, "HP 800, Damage 120, DPS 60", {}},
      {"Rindvar", Make<Rindvar>, T::Spell, 1, 2, "HP 109, AreaDamage 52, HealingPerSecond 208",
       Ex().At(Stats::HealingPerSecond, 9, 441)},
      {"Vaskolm", Make<Vaskolm>, T::Troop, 4, 7, "HP 810, Damage 70, DPS 46, HealingPerSecond 14",
       Ex().Series(Stats::HealingPerSecond, {16, 18, 20, 22, 24, 26, 28, 32, 34, 38})},
  };
  return kinds;
}

TEST(RareKinds, ConstructorData) {
  // Stops the test if a row is added or dropped, since the loop alone would pass over a shorter
  // table without a failure.
  ASSERT_EQ(RareKinds().size(), 28u);
  for (const auto& k : RareKinds()) {
    // Adds the kind's name to failures reported inside the shared check, which would otherwise not
    // say which row they came from.
    SCOPED_TRACE(k.word);
    testing::CheckConstructorData(k, Rarity::Rare);
  }
}

TEST(RareKinds, LevelTablesFollowTheRuleAndTheListedCells) { testing::CheckLevelTables(RareKinds()); }

// The five kinds with a level stat start it at 3 and raise it by one a step: L + 2 at level L.
TEST(RareKinds, LevelStatsRiseByOneAStep) {
  struct Case {
    const char* name;
    Factory make;
    Stats stat;
  };
  // ExpectedStats leaves these stats out because their names end in "Level", so their values are
  // spelled out here.
  const Case cases[] = {
      {"Morquel", Make<Morquel>, Stats::GwillowLevel},  {"Ylbrand", Make<Ylbrand>, Stats::GwillowLevel},
      {"Trevask", Make<Trevask>, Stats::SarpenthLevel}, {"Veddrik", Make<Veddrik>, Stats::LurvashLevel},
      {"Xerrow", Make<Xerrow>, Stats::ZunmarkLevel},
  };
  for (const Case& c : cases) {
    auto card = c.make();
    for (std::int32_t level = 1; level <= 11; ++level) {
      EXPECT_EQ(card->stats.At(c.stat), level + 2) << c.name << " at level " << level;
      // The step comes after the comparison and is skipped at level 11, so the card is still at
      // the top level for the check below, where 11 + 2 = 13.
      if (level < 11) card->Upgrade();
    }
    EXPECT_EQ(card->stats.At(c.stat), 13) << c.name;
  }
}

TEST(RareKinds, ParticularCells) {
  // Literal values that do not pass through the rule helper, placed where a table is easiest to
  // get wrong. Morquel's ChargeDamage at level 9 is twice its Damage, 2 * 296 = 592, while R1 on
  // 280 would give 593. Rethmar's DPS at level 11 is 127 and not 50 * 256 / 100 = 128, because it
  // is divided from the already floored damage of 51.
  const CellCase cases[] = {
      {"Rusvald", Make<Rusvald>, 3, Stats::DPS, 216},
      {"Rusvald", Make<Rusvald>, 4, Stats::DPS, 240},
      {"Ylbrand", Make<Ylbrand>, 2, Stats::HP, 1100},
      {"Ylbrand", Make<Ylbrand>, 3, Stats::HP, 1100},
      {"Ylbrand", Make<Ylbrand>, 9, Stats::HP, 2332},
      {"Ylbrand", Make<Ylbrand>, 11, Stats::HP, 2816},
      {"Ylbrand", Make<Ylbrand>, 11, Stats::GwillowLevel, 13},
      {"Drovell", Make<Drovell>, 2, Stats::DPS, 38},
      {"Drovell", Make<Drovell>, 11, Stats::DPS, 89},
      {"Drovell", Make<Drovell>, 11, Stats::KeskarnDamage, 356},
      {"Morquel", Make<Morquel>, 9, Stats::Damage, 296},
      {"Morquel", Make<Morquel>, 9, Stats::ChargeDamage, 592},
      {"Rethmar", Make<Rethmar>, 11, Stats::HP, 2048},
      {"Rethmar", Make<Rethmar>, 11, Stats::Damage, 51},
      {"Rethmar", Make<Rethmar>, 11, Stats::DPS, 127},
  };
  testing::CheckCells(cases);
}

TEST(RareKinds, KelvarnDamageEqualsDpsAtEveryLevel) {
  Kelvarn card;
  for (std::int32_t level = 1; level <= 11; ++level) {
    EXPECT_EQ(card.stats.At(Stats::Damage), card.stats.At(Stats::DPS)) << level;
    // Runs after the comparison, so the last call steps from level 11 and its result is not
    // compared in this test.
    card.Upgrade();
  }
}

// A step from any level outside 1..10 writes the level-11 values; the base step still runs.
TEST(RareKinds, StepsOutsideTheTableWriteTheTopLevel) {
  const auto top = AtLevel(Make<Kelvarn>, 11);
  // Pins the reference to a literal, 290 * 256 / 100 = 742, so the comparisons below cannot pass
  // against a wrong top row.
  EXPECT_EQ(top->stats.At(Stats::HP), 742);
  for (std::int32_t level : {11, 12, 0, -1}) {
    // A new card each time, still holding level-1 stats with only its level changed by hand.
    // Equality with the top row then shows that the step overwrites the stats and does not scale
    // what was there.
    Kelvarn card;
    card.upgrade = level;
    // The experience belongs to the level the step starts from, even when that level lies outside
    // the table.
    EXPECT_EQ(card.Upgrade(), ExperienceForLevel(level, Rarity::Rare));
    EXPECT_EQ(card.stats, top->stats) << "from level " << level;
    // The level is raised by one and not clamped: a card set to 0 ends at level 1 with level-11
    // stats, and one set to 11 ends at 12.
    EXPECT_EQ(card.upgrade, level + 1);
  }
}

TEST(RareKinds, PlimskHasOneStatAndThreeCharacteristics) {
  Plimsk card;
  // Must hold before EntryAt(0) is read, so a failure here ends the test.
  ASSERT_EQ(card.stats.Size(), 1u);
  EXPECT_EQ(card.stats.EntryAt(0), (std::pair<Stats, std::int32_t>{Stats::HP, 580}));
  EXPECT_EQ(CharacKeys(card), (std::vector<Characs>{Characs::ProductionSpeed, Characs::DeployTime, Characs::Lifetime}));
  EXPECT_EQ(card.characs.At(Characs::Lifetime), "1 min 10 sec");
}

TEST(RareKinds, InsertionOrderIsTheDisplayOrder) {
  // Taken at level 11 to show that ten upgrades leave the order of the characteristics alone.
  const auto trevask = AtLevel(Make<Trevask>, 11);
  EXPECT_EQ(CharacKeys(*trevask),
            (std::vector<Characs>{Characs::SpawnSpeed, Characs::Target, Characs::DeployTime, Characs::Lifetime}));

  const auto chessik = Make<Chessik>();
  // Looks at the last entry by position, so a characteristic added after StunDuration fails here.
  EXPECT_EQ(chessik->characs.EntryAt(chessik->characs.Size() - 1).first, Characs::StunDuration);

  const auto fennoch = Make<Fennoch>();
  EXPECT_EQ(fennoch->stats.EntryAt(0).first, Stats::AreaDamage);
  EXPECT_EQ(fennoch->stats.EntryAt(1).first, Stats::KeskarnDamage);

  const auto drovell = Make<Drovell>();
  EXPECT_EQ(drovell->stats.EntryAt(0).first, Stats::DPS);
  // With no hit speed, and no Damage or AreaDamage either, PerSecondSourceOf finds no source, so
  // Drovell's DPS scales by R1: 35 becomes 38 at level 2.
  EXPECT_FALSE(drovell->characs.Contains(Characs::HitSpeed));

  const auto rethmar = Make<Rethmar>();
  EXPECT_EQ(rethmar->characs.EntryAt(2).first, Characs::Lifetime);
  EXPECT_EQ(rethmar->characs.EntryAt(3).first, Characs::Range);
}

TEST(RareKinds, CharacteristicTextsStandAsStored) {
  // The texts are compared character for character, so both spellings, "Very Fast(120)" and
  // "VeryFast(120)", have to stay as each kind stores them. Hit-speed texts also feed R2: "0.65
  // sec" reads as 65 hundredths, which is how Kestrim's 53 damage gives 81 DPS.
  const TextCase cases[] = {
      {"Yorrun", Make<Yorrun>, Characs::Speed, "Very Fast(120)"},
      {"Jelvorn", Make<Jelvorn>, Characs::Speed, "VeryFast(120)"},
      {"Mordrun", Make<Mordrun>, Characs::Speed, "VeryFast(120)"},
      {"Jelvorn", Make<Jelvorn>, Characs::DeployTime, "20 sec"},
      {"Vaskolm", Make<Vaskolm>, Characs::Range, "Melee:Long"},
      {"Kestrim", Make<Kestrim>, Characs::HitSpeed, "0.65 sec"},
      {"Qualtheb", Make<Qualtheb>, Characs::Range, "0.75"},
      {"Chessik", Make<Chessik>, Characs::StunDuration, "0.5 sec"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.make()->characs.At(c.key), c.text) << c.name;
}

// Rethmar shows Damage and DPS as a range: the value, then the maximum of the current level.
TEST(RareKinds, RethmarShowsDamageAndDpsAsARange) {
  struct Row {
    const char* damageMax;
    const char* dpsMax;
  };
  // One row per level, from level 1. The maxima are 400 and 1000 scaled by R1 themselves, not
  // multiples of the floored stat: level 3 shows 400 * 121 / 100 = 484, while 20 times its damage
  // of 24 would be 480.
  const Row rows[] = {
      {"-400", "-1000"}, {"-440", "-1100"}, {"-484", "-1210"}, {"-532", "-1330"}, {"-584", "-1460"},  {"-640", "-1600"},
      {"-704", "-1760"}, {"-772", "-1930"}, {"-848", "-2120"}, {"-932", "-2330"}, {"-1024", "-2560"},
  };
  Rethmar card;
  EXPECT_EQ(card.Stat(Stats::Damage), "20-400");
  EXPECT_EQ(card.Stat(Stats::DPS), "50-1000");
  EXPECT_EQ(card.Stat(Stats::HP), "800");
  for (std::int32_t level = 1; level <= 11; ++level) {
    const Row& r = rows[level - 1];
    // The low end is read from the stored stat and the high end from the row, so either half being
    // wrong fails the comparison.
    EXPECT_EQ(card.Stat(Stats::Damage), std::to_string(card.stats.At(Stats::Damage)) + r.damageMax) << level;
    EXPECT_EQ(card.Stat(Stats::DPS), std::to_string(card.stats.At(Stats::DPS)) + r.dpsMax) << level;
    // HP carries no range, so its text has to be the plain number at each level.
    EXPECT_EQ(card.Stat(Stats::HP), std::to_string(card.stats.At(Stats::HP))) << level;
    if (level < 11) card.Upgrade();
  }
  EXPECT_EQ(card.Stat(Stats::Damage), "51-1024");
  EXPECT_EQ(card.Stat(Stats::DPS), "127-2560");
  EXPECT_EQ(card.Stat(Stats::HP), "2048");

  // Levels outside 1..10 show the last maximum.
  for (std::int32_t level : {12, 0, -4}) {
    // Only the level field changes. The low ends stay at the level-11 stats of 51 and 127, while
    // the high end is chosen from the level, as Stat reads it on each call.
    card.upgrade = level;
    EXPECT_EQ(card.Stat(Stats::Damage), "51-1024") << level;
    EXPECT_EQ(card.Stat(Stats::DPS), "127-2560") << level;
  }
  // Rethmar has no AreaDamage, so asking for its text throws and does not return an empty or zero
  // text.
  EXPECT_THROW((void)card.Stat(Stats::AreaDamage), MissingKey);
}

}  // namespace
}  // namespace chestsim
