// The 18 Legendary card kinds: constructor data, level tables against the level rule, level
// counters and the stat texts of the two kinds that mark them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/card_kinds.h"
#include "model/cards/kind_helpers.h"
#include "model/cards/level_rule.h"

namespace chestsim {
namespace {

using testing::AtLevel;
using testing::Ex;
using testing::Factory;
using testing::KindData;
using testing::Make;

// Each kind's type, cost, number of characteristics and level-1 stats, and the cells where its
// level table departs from the level rule: written here on their own, not taken from the kinds'
// sources, so that a wrong entry in a kind's table fails.
const std::vector<KindData>& LegendaryKinds() {
  using T = CardType;
  static const std::vector<KindData> kinds = {
      {"Orrisk", Make<Orrisk>, T::Troop, 7, 8, "HP 3300, AreaDamage 240, SpawnDamage 480, JumpDamage 480, DPS 133", {}},
      {"Vemdral", Make<Vemdral>, T::Troop, 6, 7, "HP 1200, DPS 260, AreaDamage 1300", {}},
      {"Quillox", Make<Quillox>, T::Troop, 4, 8, "HP 750, Damage 285, DPS 190, JaskornLevel 9", {}},
      {"Hostrel", Make<Hostrel>, T::Troop, 3, 7, "HP 216, DPS 46, AreaDamage 140", {}},
      {"Yvrenne", Make<Yvrenne>, T::Troop, 4, 8, "HP 600, Damage 100, DPS 55, SpawnDamage 159",
       Ex().At(Stats::SpawnDamage, 4, 210).At(Stats::SpawnDamage, 5, 231)},
      {"Drumask", Make<Drumask>, T::Troop, 3, 7, "HP 665, DPS 42, AreaDamage 63", {}},
      {"Felnox", Make<Felnox>, T::Troop, 3, 8, "HP 780, Damage 160, DPS 160, DashDamage 320", {}},
      {"Gorvash",
       Make<Gorvash>,
       T::Troop,
       7,
       12,
       "HP 3000, Damage 45, DPS 34, FumletHitpoints 179, FumletDamage 45, FumletDamagePerSecond 45",
       {}},
      {"Olcarth", Make<Olcarth>, T::Troop, 4, 7, "HP 990, Damage 200, DPS 285, JubrelLevel 4",
       Ex().At(Stats::Damage, 5, 290)},
      {"Prazzle", Make<Prazzle>, T::Troop, 4, 7, "HP 1070, Damage 30, DPS 75", Ex().At(Stats::HP, 2, 1077)},
      {"Quenmor", Make<Quenmor>, T::Troop, 3, 7, "HP 1000, Damage 160, DPS 133, KeskarnDamage 64",
       Ex().At(Stats::KeskarnDamage, 2, 71).At(Stats::KeskarnDamage, 3, 78).At(Stats::KeskarnDamage, 5, 94)},
      {"Cindrel", Make<Cindrel>, T::Spell, 2, 3, "AreaDamage 240, KeskarnDamage 96",
       Ex().At(Stats::KeskarnDamage, 2, 106).At(Stats::KeskarnDamage, 4, 128)},
      {"Dovrask", Make<Dovrask>, T::Spell, 5, 6, "LurvashLevel 9", {}},
      {"Ambrosk", Make<Ambrosk>, T::Troop, 3, 7, "HP 1100, AreaDamage 230, DPS 135", {}},
      {"Grevoss", Make<Grevoss>, T::Troop, 5, 7, "HP 1461, Damage 220, DPS 122",
       Ex().Series(Stats::DPS, {484, 532, 585, 642})},
      {"Hulbrin", Make<Hulbrin>, T::Troop, 4, 7, "HP 881, Damage 190, DPS 126",
       Ex().At(Stats::DPS, 2, 138).At(Stats::DPS, 4, 167).At(Stats::DPS, 5, 183)},
      {"Iskarn", Make<Iskarn>, T::Troop, 4, 7, "HP 490, AreaDamage 111, DPS 100",
       Ex().Series(Stats::DPS, {110, 121, 133, 147})},
      // No characteristic gives the unit's hit speed: its damage per second follows R1.
      {"Zorbane", Make<Zorbane>, T::Troop, 4, 7,
       "HP 560, Damage 110, DPS 100, GrunmossHitpoints 520, GrunmossDamage 44, GrunmossDamagePerSecond 36",
       Ex().Series(Stats::GrunmossDamagePerSecond, {40, 44, 48, 53})},
  };
  return kinds;
}

TEST(LegendaryKinds, ConstructorData) {
  ASSERT_EQ(LegendaryKinds().size(), 18u);
  for (const auto& k : LegendaryKinds()) {
    SCOPED_TRACE(k.word);
    testing::CheckConstructorData(k, Rarity::Legendary);
    EXPECT_EQ(k.make()->Cost(), std::to_string(k.cost));  // no kind of this rarity marks its cost
  }
}

TEST(LegendaryKinds, CharacteristicTextsAsStored) {
  const testing::CharacsCase cases[] = {
      {Make<Orrisk>,
       "HitSpeed=1.8 sec|Speed=Medium(60)|DeployTime=1 sec|Range=Melee|JumpRange=4-5|Target=Ground|Count=x1|"
       "Transport=Ground"},
      {Make<Gorvash>,
       "HitSpeed=1.3 sec|Speed=Slow(45)|DeployTime=1 sec|Range=2|Target=Buildings|Count=x1|Transport=Air|"
       "FumletHitSpeed=1 sec|FumletSpeed=Medium(60)|FumletTarget=Air & Ground|FumletCount=x6|FumletTransport=Air"},
      {Make<Olcarth>,
       "HitSpeed=0.7 sec|Speed=Very Fast(120)|DeployTime=1 sec|Range=Melee|Target=Ground|JubrelEffect=+35%|"
       "Transport=Ground"},
      {Make<Yvrenne>,
       "HitSpeed=1.8 sec|StunDuration=0.5 sec|Speed=Fast(90)|DeployTime=1 sec|Range=5|Target=Air & Ground|Count=x1|"
       "Transport=Ground"},
      {Make<Felnox>,
       "HitSpeed=1 sec|Speed=Fast(90)|DeployTime=1 sec|Range=Melee|DashRange=4-6|Target=Ground|Count=x1|"
       "Transport=Ground"},
      {Make<Cindrel>, "Target=Ground|Width=3.9|Range=11.1"},
      {Make<Dovrask>, "Radius=5|DeployTime=1.5 sec|Duration=10 sec|SpawnSpeed=0.5 sec|Count=x17|Target=Ground"},
      {Make<Grevoss>,
       "HitSpeed=1.8 sec|Speed=Medium(60)|DeployTime=1 sec|Range=Melee|Target=Ground & Bldg|Count=x1|"
       "Transport=Ground"},
  };
  testing::CheckCharacsTexts(cases);
}

TEST(LegendaryKinds, LevelTablesFollowTheRuleAndTheListedCells) { testing::CheckLevelTables(LegendaryKinds()); }

// Values the text states outright, checked apart from the rule helper.
TEST(LegendaryKinds, StatedValues) {
  const testing::StatsCase cases[] = {
      {Make<Orrisk>, 2, "HP 3630, AreaDamage 264, SpawnDamage 528, JumpDamage 528, DPS 146"},
      {Make<Orrisk>, 4, "HP 4389, AreaDamage 319, SpawnDamage 638, JumpDamage 638, DPS 177"},
      {Make<Orrisk>, 5, "HP 4818, AreaDamage 350, SpawnDamage 700, JumpDamage 700, DPS 194"},
      {Make<Quillox>, 2, "HP 825, Damage 313, DPS 208, JaskornLevel 10"},
      {Make<Quillox>, 5, "HP 1095, Damage 416, DPS 277, JaskornLevel 13"},
      {Make<Olcarth>, 4, "HP 1316, Damage 266, DPS 380, JubrelLevel 7"},
      {Make<Olcarth>, 5, "HP 1445, Damage 290, DPS 414, JubrelLevel 8"},
      {Make<Grevoss>, 2, "HP 1607, Damage 242, DPS 484"},
      {Make<Prazzle>, 2, "HP 1077, Damage 33, DPS 82"},
      {Make<Yvrenne>, 5, "HP 876, Damage 146, DPS 81, SpawnDamage 231"},
      {Make<Dovrask>, 5, "LurvashLevel 13"},
  };
  testing::CheckStatsTexts(cases);
}

// A step taken from outside levels 1 to 4 writes the level-5 values.
TEST(LegendaryKinds, StepsFromOutsideTheTableWriteTheMaximumLevel) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  testing::CheckStepsFromOutsideWriteTheTop(LegendaryKinds(), 5, {5, 6, 8, 0, -1, kMin});
}

// Rebuilding by plain Upgrade calls gives what permitted upgrades gave, and each step
// returns the Legendary experience of its old level.
TEST(LegendaryKinds, ReplayEqualsPermittedSteps) {
  const std::int32_t experience[] = {200, 400, 1000, 1600};
  testing::CheckReplayEqualsPermittedSteps(LegendaryKinds(), 5, experience);
}

TEST(LegendaryKinds, LevelCountersRiseByOneEachStep) {
  struct Case {
    Factory make;
    Stats stat;
    std::int32_t byLevel[5];
  };
  const Case cases[] = {
      {Make<Quillox>, Stats::JaskornLevel, {9, 10, 11, 12, 13}},
      {Make<Olcarth>, Stats::JubrelLevel, {4, 5, 6, 7, 8}},
      {Make<Dovrask>, Stats::LurvashLevel, {9, 10, 11, 12, 13}},
  };
  for (const auto& c : cases) {
    auto card = c.make();
    for (std::int32_t level = 1; level <= 5; ++level) {
      if (level > 1) card->Upgrade();
      EXPECT_EQ(card->stats.At(c.stat), c.byLevel[level - 1]) << card->name << " " << level;
    }
    // Stepped from outside the table, the counter still rises by one from where it stands.
    auto outside = c.make();
    outside->upgrade = 0;
    outside->Upgrade();
    EXPECT_EQ(outside->stats.At(c.stat), c.byLevel[1]) << card->name;
  }
  // Dovrask keeps its one stat and its texts at every level.
  const auto dovrask = AtLevel(Make<Dovrask>, 5);
  EXPECT_EQ(dovrask->stats.Size(), 1u);
  EXPECT_EQ(dovrask->characs, Dovrask().characs);
}

TEST(LegendaryKinds, StatTextsWithMarksAndRanges) {
  const testing::StatTextCase cases[] = {
      {Make<Yvrenne>, 1, Stats::HP, "600"},        {Make<Yvrenne>, 1, Stats::Damage, "100 x2"},
      {Make<Yvrenne>, 1, Stats::DPS, "55 x2"},     {Make<Yvrenne>, 1, Stats::SpawnDamage, "159"},
      {Make<Yvrenne>, 3, Stats::Damage, "121 x2"}, {Make<Yvrenne>, 3, Stats::DPS, "67 x2"},
      {Make<Yvrenne>, 5, Stats::HP, "876"},        {Make<Yvrenne>, 5, Stats::Damage, "146 x2"},
      {Make<Yvrenne>, 5, Stats::DPS, "81 x2"},     {Make<Yvrenne>, 5, Stats::SpawnDamage, "231"},
      {Make<Prazzle>, 1, Stats::HP, "1070"},       {Make<Prazzle>, 1, Stats::Damage, "30-350"},
      {Make<Prazzle>, 1, Stats::DPS, "75-875"},    {Make<Prazzle>, 2, Stats::HP, "1077"},
      {Make<Prazzle>, 2, Stats::Damage, "33-385"}, {Make<Prazzle>, 2, Stats::DPS, "82-962"},
      {Make<Prazzle>, 3, Stats::Damage, "36-423"}, {Make<Prazzle>, 3, Stats::DPS, "90-1057"},
      {Make<Prazzle>, 4, Stats::Damage, "39-465"}, {Make<Prazzle>, 4, Stats::DPS, "97-1162"},
      {Make<Prazzle>, 5, Stats::Damage, "43-511"}, {Make<Prazzle>, 5, Stats::DPS, "107-1277"},
  };
  testing::CheckStatTexts(cases);
  // Prazzle's range end follows the level field alone; any level outside 1 to 4 shows the last one.
  struct Outside {
    std::int32_t level;
    const char* damage;
    const char* dps;
  };
  for (const auto& o : {Outside{0, "30-511", "75-1277"}, Outside{6, "30-511", "75-1277"},
                        Outside{-3, "30-511", "75-1277"}, Outside{4, "30-465", "75-1162"}}) {
    Prazzle prazzle;
    prazzle.upgrade = o.level;
    EXPECT_EQ(prazzle.Stat(Stats::Damage), o.damage) << o.level;
    EXPECT_EQ(prazzle.Stat(Stats::DPS), o.dps) << o.level;
  }
  // The marks live only in the texts; absent keys still fail.
  Prazzle prazzle;
  EXPECT_EQ(prazzle.stats.At(Stats::Damage), 30);
  EXPECT_THROW((void)prazzle.Stat(Stats::AreaDamage), MissingKey);
  EXPECT_THROW((void)Yvrenne().Stat(Stats::AreaDamage), MissingKey);
  EXPECT_EQ(Orrisk().Stat(Stats::DPS), "133");
}

}  // namespace
}  // namespace chestsim
