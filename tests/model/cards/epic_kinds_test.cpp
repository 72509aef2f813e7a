// The 29 Epic card kinds: constructor data, level tables against the level rule, level
// counters, duration texts, stat texts and the cost text.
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

using testing::Ex;
using testing::Factory;
using testing::KindData;
using testing::Make;

// Each kind's type, cost, number of characteristics and level-1 stats, and the cells where its
// level table departs from the level rule: written here on their own, not taken from the kinds'
// sources, so that a wrong entry in a kind's table fails.
const std::vector<KindData>& EpicKinds() {
  using T = CardType;
  // An Epic kind has eight levels, so a Series here holds seven values, for levels 2 to 8:
  // Tulvane's HP runs from 461 at level 2 to 809 at level 8. At marks single cells and leaves the
  // others to the rule. Falquin's HP departs at level 8 alone, where it jumps to 4200 from 1045 at
  // level 7. The list is built on the first call and shared by the tests that follow.
  static const std::vector<KindData> kinds = {
      {"Tulvane", Make<Tulvane>, T::Spell, 2, 6, "AreaDamage 140, HP 419, Damage 120, DPS 85",
       Ex().Series(Stats::HP, {461, 505, 555, 610, 670, 736, 809})
           .At(Stats::Damage, 3, 144)
           .At(Stats::Damage, 5, 174)
           .At(Stats::Damage, 7, 210)},
      {"Zarnith", Make<Zarnith>, T::Troop, 7, 7, "HP 2600, Damage 510, DPS 283", {}},
      {"Ilmarek", Make<Ilmarek>, T::Troop, 6, 7, "HP 2000, Damage 130, DPS 86, DeathDamage 720", {}},
      {"Lomrick", Make<Lomrick>, T::Troop, 5, 7, "HP 524, Damage 153, DPS 127, ShieldHitpoints 524", {}},
      {"Sipplet",
       Make<Sipplet>,
       T::Troop,
       8,
       13,
       "HP 3200, Damage 195, DPS 78, DeathDamage 195, StonnikHitpoints 650, StonnikDamage 40, "
       "StonnikDamagePerSecond 16, StonnikDeathDamage 40",
       {}},
      {"Ulbrisk", Make<Ulbrisk>, T::Troop, 4, 7, "HP 800, Damage 100, DPS 62", Ex().At(Stats::HP, 5, 1186)},
      {"Vantrel",
       Make<Vantrel>,
       T::Troop,
       4,
       7,
       "HP 735, DPS 96, ShieldHitpoints 200, AreaDamage 145, ChargeDamage 290",
       {}},
      {"Wextor", Make<Wextor>, T::Troop, 5, 7, "HP 760, AreaDamage 106, DPS 44", {}},
      {"Zellimar", Make<Zellimar>, T::Troop, 5, 7, "HP 1050, Damage 600, DPS 200, DeathDamage 205", {}},
      {"Bolvrin", Make<Bolvrin>, T::Troop, 5, 7, "HP 1100, Damage 245, DPS 163, ChargeDamage 490", {}},
      {"Carvonne", Make<Carvonne>, T::Troop, 3, 7, "HP 51, Damage 51, DPS 51", {}},
      {"Dathmire", Make<Dathmire>, T::Troop, 5, 8, "HP 524, AreaDamage 52, DPS 74, LurvashLevel 6", {}},
      {"Hembrak", Make<Hembrak>, T::Troop, 3, 7, "HP 65, Damage 65, DPS 54, ShieldHitpoints 150", {}},
      {"Jorvane", Make<Jorvane>, T::Troop, 5, 7, "HP 1200, AreaDamage 180, DPS 72", {}},
      {"Alvorrin",
       Make<Alvorrin>,
       T::Spell,
       1,
       0,
       "AlvorrinCommonLevel 7, AlvorrinRareLevel 5, AlvorrinEpicLevel 2, AlvorrinLegendaryLevel 1",
       {}},
      {"Embrith",
       Make<Embrith>,
       T::Spell,
       3,
       3,
       "EmbrithCommonLevel 6, EmbrithRareLevel 4, EmbrithEpicLevel 1, EmbrithLegendaryLevel 1",
       {}},
      {"Hoskeld", Make<Hoskeld>, T::Spell, 6, 5, "Damage 650, KeskarnDamage 260",
       Ex().Series(Stats::KeskarnDamage, {286, 315, 346, 380, 416, 458, 502})},
      // No damage stat and no hit speed: DPS follows R1, which the helper applies by itself.
      {"Ithrane", Make<Ithrane>, T::Spell, 4, 3, "DPS 57, KeskarnDamage 23",
       Ex().Series(Stats::KeskarnDamage, {25, 28, 30, 34, 37, 40, 44})},
      {"Jubrel", Make<Jubrel>, T::Spell, 2, 3, "", {}},
      {"Lenthorn", Make<Lenthorn>, T::Spell, 3, 3, "XylothLevel 6", {}},
      {"Nolvane", Make<Nolvane>, T::Spell, 3, 3, "DPS 44", {}},
      {"Orvenne", Make<Orvenne>, T::Spell, 4, 3, "", {}},
      {"Quorvel", Make<Quorvel>, T::Building, 6, 5, "HP 1000, Damage 20, DPS 80",
       Ex().Series(Stats::DPS, {88, 96, 104, 116, 128, 140, 152})},
      {"Belvarn", Make<Belvarn>, T::Troop, 4, 7, "HP 524, Damage 52, DPS 23", {}},
      {"Falquin", Make<Falquin>, T::Troop, 5, 4, "HP 594, Damage 260, DPS 171",
       Ex().At(Stats::HP, 8, 4200)
           .Series(Stats::Damage, {396, 435, 477, 525, 576, 633, 693})
           .Series(Stats::DPS, {186, 207, 225, 249, 273, 300, 330})},
      {"Kobrisk", Make<Kobrisk>, T::Troop, 6, 7, "HP 1967, Damage 110, DPS 64", Ex().At(Stats::HP, 2, 2164)},
      {"Pemvarn", Make<Pemvarn>, T::Troop, 3, 7, "HP 207, AreaDamage 331", {}},
      {"Wendrath", Make<Wendrath>, T::Building, 4, 5,
       "WendrathHitpoints 900, WendrathSpawnDamage 51, WendrathTowerDamage 16, XylothHitpoints 126, "
       "XylothDamage 75, XylothDamagePerSecond 68",
       Ex().At(Stats::WendrathTowerDamage, 3, 18)
           .Series(Stats::XylothHitpoints, {139, 152, 167, 184, 202, 222, 244})
           .At(Stats::XylothDamage, 8, 145)
           .At(Stats::XylothDamagePerSecond, 3, 81)
           .At(Stats::XylothDamagePerSecond, 6, 109)
           .At(Stats::XylothDamagePerSecond, 7, 120)},
      {"Amvelk", Make<Amvelk>, T::Troop, 8, 5, "HP 2700, Damage 120, DPS 57, ReflectedDamage 120", {}},
  };
  return kinds;
}

TEST(EpicKinds, ConstructorData) {
  // A missing row would make the loops below skip a kind without any failure, so the size is
  // fixed. ASSERT ends this test at once if it is wrong.
  ASSERT_EQ(EpicKinds().size(), 29u);
  for (const auto& k : EpicKinds()) {
    // Names the kind in the failure output, which the helper's own messages leave out.
    SCOPED_TRACE(k.word);
    testing::CheckConstructorData(k, Rarity::Epic);
  }
}

// Comparing the whole text checks the keys, their order, their values and the absence of further
// keys in one go. The cards are new, so texts that change with the level, such as Jubrel's
// duration, appear in their level-1 form.
TEST(EpicKinds, CharacteristicTextsAsStored) {
  // Neighbouring string literals join into one, so a piece that is continued on the next line must
  // end with its own separator. The texts are kept as the kinds store them, which is why
  // "VeryFast(120)" and "0.5 Melee" stand beside other spellings.
  const testing::CharacsCase cases[] = {
      {Make<Sipplet>,
       "HitSpeed=2.5 sec|Speed=Slow(45)|DeployTime=3 sec|Range=Melee|Target=Buildings|Count=x1|Transport=Ground|"
       "StonnikHitSpeed=2.5 sec|StonnikSpeed=Slow(45)|StonnikRange=Melee|StonnikTarget=Buildings|StonnikCount=x2|"
       "StonnikTransport=Ground"},
      {Make<Kobrisk>,
       "HitSpeed=1.7 sec|Speed=Medium(60)|DeployTime=1 sec|Range=Melee: Medium|Target=Ground|Count=x1|"
       "Transport=Ground"},
      {Make<Pemvarn>,
       "HitSpeed=1.2 sec|Speed=VeryFast(120)|DeployTime=1 sec|Range=Melee|Target=Buildings|Count=x2|"
       "Transport=Ground"},
      {Make<Tulvane>, "HitSpeed=1.4 sec|Speed=Medium(60)|Range=5|Target=Ground|Count=x1|Transport=Ground"},
      {Make<Dathmire>,
       "HitSpeed=0.7 sec|Speed=Medium(60)|DeployTime=1 sec|SpawnSpeed=7 sec|Range=5|Target=Air & Ground|Count=x1|"
       "Transport=Ground"},
      {Make<Embrith>, "EmbrithHitpoints=1|EmbrithShieldHitpoints=1|Radius=3"},
      {Make<Hoskeld>, "Duration=1.5 sec|Radius=3.5|Target=Air & Ground|StunDuration=0.5 sec|Count=x3"},
      {Make<Quorvel>, "HitSpeed=2.5 sec|DeployTime=4 sec|Lifetime=40 sec|Range=11.5|Target=Ground"},
      {Make<Wendrath>, "HitSpeed=1.1 sec|DeployTime=1 sec|Lifetime=9 sec|Range=0.5 Melee|Target=Ground"},
      {Make<Amvelk>, "HitSpeed=2.1 sec|StunDuration=0.5 sec|Speed=Slow(45)|Range=Medium|Target=Buildings"},
      {Make<Jubrel>, "Radius=5|Boost=+35%|Duration=6 sec"},
      {Make<Orvenne>, "Radius=3|Target=Air & Ground|OrvenneDuration=4 sec"},
  };
  testing::CheckCharacsTexts(cases);
}

// Listed cells and rule cells are checked together, so a number changed in a kind's table has to
// fit either the rule or an entry in its row above.
TEST(EpicKinds, LevelTablesFollowTheRuleAndTheListedCells) { testing::CheckLevelTables(EpicKinds()); }

// Values the text states outright, checked apart from the rule helper.
TEST(EpicKinds, StatedValues) {
  // The numbers are cut to whole ones: Nolvane's 44 raised by a tenth is 48.4, expected as 48.
  // Falquin appears at levels 2, 7 and 8 to catch both ends of its listed damage and DPS, and the
  // jump in HP on the last step.
  const testing::StatsCase cases[] = {
      {Make<Zarnith>, 8, "HP 5018, Damage 984, DPS 546"},
      {Make<Ulbrisk>, 5, "HP 1186, Damage 146, DPS 91"},
      {Make<Falquin>, 2, "HP 653, Damage 396, DPS 186"},
      {Make<Falquin>, 7, "HP 1045, Damage 633, DPS 300"},
      {Make<Falquin>, 8, "HP 4200, Damage 693, DPS 330"},
      {Make<Quorvel>, 8, "HP 1930, Damage 38, DPS 152"},
      {Make<Tulvane>, 8, "AreaDamage 270, HP 809, Damage 231, DPS 165"},
      {Make<Dathmire>, 8, "HP 1011, AreaDamage 100, DPS 142, LurvashLevel 13"},
      {Make<Wendrath>, 8,
       "WendrathHitpoints 1737, WendrathSpawnDamage 98, WendrathTowerDamage 30, XylothHitpoints 244, "
       "XylothDamage 145, XylothDamagePerSecond 131"},
      {Make<Ithrane>, 8, "DPS 110, KeskarnDamage 44"},
      {Make<Nolvane>, 2, "DPS 48"},
      {Make<Nolvane>, 8, "DPS 84"},
  };
  // Stats are compared as one text in map order, so a missing, extra or moved stat fails as well
  // as a wrong value.
  testing::CheckStatsTexts(cases);
  // Wendrath's unit damage per second equals its unit damage over its own 1.1 s hit speed.
  const std::int32_t xylothDps[] = {68, 74, 81, 90, 99, 109, 120, 131};
  // One card is carried through all eight levels, so each value is read after the steps before it
  // and not from a card built for that level.
  auto wendrath = std::make_unique<Wendrath>();
  for (std::int32_t level = 1; level <= 8; ++level) {
    if (level > 1) wendrath->Upgrade();
    EXPECT_EQ(wendrath->stats.At(Stats::XylothDamagePerSecond), xylothDps[level - 1]) << level;
    // Multiplying by 10 and dividing by 11 is a division by 1.1 in whole numbers, with the
    // fraction cut. At level 1, 75 * 10 / 11 is 750 / 11 = 68; at level 8, 1450 / 11 = 131. The
    // multiplication has to come first, since 75 / 11 * 10 would give 60.
    EXPECT_EQ(wendrath->stats.At(Stats::XylothDamage) * 10 / 11, xylothDps[level - 1]) << level;
  }
}

// A step taken from outside levels 1 to 7 writes the level-8 values and texts.
TEST(EpicKinds, StepsFromOutsideTheTableWriteTheMaximumLevel) {
  // The smallest 32-bit value checks that a step copes with a level far below the table, where
  // subtracting one from the level would overflow.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // The starting levels lie on both sides of the table, and 8 itself is among them because no step
  // leads on from the top. The helper compares characteristic texts too, so Jubrel must show its
  // level-8 duration. Level counters are skipped there, as they depend on more than the table; the
  // Legendary ones have their own test below.
  testing::CheckStepsFromOutsideWriteTheTop(EpicKinds(), 8, {8, 9, 13, 0, -1, kMin});
}

// Rebuilding by plain Upgrade calls gives what permitted upgrades gave, and each step
// returns the Epic experience of its old level.
TEST(EpicKinds, ReplayEqualsPermittedSteps) {
  // Seven entries for the seven steps from level 1 to level 8, with the entry for level 1 at index
  // 0. The helper reads one entry per step and doesn't check the length, so a higher top level
  // needs a longer array.
  const std::int32_t experience[] = {25, 50, 100, 200, 400, 1000, 1600};
  // Before each step the helper adds as many copies as Up asks for and expects none to be left
  // after it. At level 8 it adds 1000 more, and UpReq must still refuse.
  testing::CheckReplayEqualsPermittedSteps(EpicKinds(), 8, experience);
}

TEST(EpicKinds, LevelCounters) {
  struct Case {
    Factory make;
    Stats stat;
    // Index 0 is level 1, as set by the constructor. An entry left out would become zero and fail
    // the comparison.
    std::int32_t byLevel[8];
  };
  // Most counters here rise by one per step, but the two Legendary ones wait at 1 first.
  // Alvorrin's reaches 2 at level 4, by the step from level 3; Embrith's reaches 2 at level 5, by
  // the step from level 4.
  const Case cases[] = {
      {Make<Alvorrin>, Stats::AlvorrinCommonLevel, {7, 8, 9, 10, 11, 12, 13, 14}},
      {Make<Alvorrin>, Stats::AlvorrinRareLevel, {5, 6, 7, 8, 9, 10, 11, 12}},
      {Make<Alvorrin>, Stats::AlvorrinEpicLevel, {2, 3, 4, 5, 6, 7, 8, 9}},
      {Make<Alvorrin>, Stats::AlvorrinLegendaryLevel, {1, 1, 1, 2, 3, 4, 5, 6}},
      {Make<Embrith>, Stats::EmbrithCommonLevel, {6, 7, 8, 9, 10, 11, 12, 13}},
      {Make<Embrith>, Stats::EmbrithRareLevel, {4, 5, 6, 7, 8, 9, 10, 11}},
      {Make<Embrith>, Stats::EmbrithEpicLevel, {1, 2, 3, 4, 5, 6, 7, 8}},
      {Make<Embrith>, Stats::EmbrithLegendaryLevel, {1, 1, 1, 1, 2, 3, 4, 5}},
      {Make<Lenthorn>, Stats::XylothLevel, {6, 7, 8, 9, 10, 11, 12, 13}},
      {Make<Dathmire>, Stats::LurvashLevel, {6, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const auto& c : cases) {
    auto card = c.make();
    for (std::int32_t level = 1; level <= 8; ++level) {
      // No step is taken on the first pass, so the constructor's value is checked before any
      // upgrade.
      if (level > 1) card->Upgrade();
      EXPECT_EQ(card->stats.At(c.stat), c.byLevel[level - 1]) << card->name << " " << ToString(c.stat) << " " << level;
    }
  }
}

// The Legendary counters depend on the level a step starts from, also outside the table.
TEST(EpicKinds, ConditionalCountersByStartingLevel) {
  struct Case {
    Factory make;
    Stats legendary;
    std::int32_t from;
    std::int32_t after;
  };
  // The pairs 2 and 3 for Alvorrin, and 3 and 4 for Embrith, stand on the two sides of the point
  // where counting begins. The others show that the same comparison holds outside the table: 0 and
  // -4 leave the counter alone, 9 and 20 raise it.
  const Case cases[] = {
      {Make<Alvorrin>, Stats::AlvorrinLegendaryLevel, 2, 1}, {Make<Alvorrin>, Stats::AlvorrinLegendaryLevel, 3, 2},
      {Make<Alvorrin>, Stats::AlvorrinLegendaryLevel, 0, 1}, {Make<Alvorrin>, Stats::AlvorrinLegendaryLevel, 9, 2},
      {Make<Embrith>, Stats::EmbrithLegendaryLevel, 3, 1},   {Make<Embrith>, Stats::EmbrithLegendaryLevel, 4, 2},
      {Make<Embrith>, Stats::EmbrithLegendaryLevel, -4, 1},  {Make<Embrith>, Stats::EmbrithLegendaryLevel, 20, 2},
  };
  for (const auto& c : cases) {
    auto card = c.make();
    // Only the level changes here; the counter keeps its starting value of 1. From level 9 a step
    // therefore gives 2, which shows that the counter is raised by one and not worked out from the
    // level.
    card->upgrade = c.from;
    card->Upgrade();
    EXPECT_EQ(card->stats.At(c.legendary), c.after) << card->name << " from " << c.from;
  }
}

// Jubrel gains half a second per step and Orvenne three tenths: at level 8 that is 6 + 7 * 0.5 =
// 9.5 and 4 + 7 * 0.3 = 6.1. Whole numbers carry no decimal part, so level 3 reads "7 sec" and not
// "7.0 sec".
TEST(EpicKinds, DurationTextsByLevel) {
  const char* jubrel[] = {"6 sec", "6.5 sec", "7 sec", "7.5 sec", "8 sec", "8.5 sec", "9 sec", "9.5 sec"};
  const char* orvenne[] = {"4 sec", "4.3 sec", "4.6 sec", "4.9 sec", "5.2 sec", "5.5 sec", "5.8 sec", "6.1 sec"};
  Jubrel j;
  Orvenne o;
  for (std::int32_t level = 1; level <= 8; ++level) {
    if (level > 1) {
      j.Upgrade();
      o.Upgrade();
    }
    EXPECT_EQ(j.characs.At(Characs::Duration), jubrel[level - 1]) << level;
    EXPECT_EQ(o.characs.At(Characs::OrvenneDuration), orvenne[level - 1]) << level;
    // The rewritten text keeps its place; the kinds have no stats at any level.
    EXPECT_EQ(j.characs.EntryAt(2).first, Characs::Duration);
    // Index 2 is the third entry, behind Radius and Target. Removing the key and adding it again
    // would move it to the end in a map that keeps insertion order; here it is last already, so
    // the fixed index also shows that no entry was added before it.
    EXPECT_EQ(o.characs.EntryAt(2).first, Characs::OrvenneDuration);
    EXPECT_TRUE(j.stats.Empty());
    EXPECT_TRUE(o.stats.Empty());
  }
  // After seven steps the neighbouring texts must be as the constructor left them, since only the
  // duration is rewritten.
  EXPECT_EQ(j.characs.At(Characs::Radius), "5");
  EXPECT_EQ(j.characs.At(Characs::Boost), "+35%");
  EXPECT_THROW((void)j.Stat(Stats::DPS), MissingKey);
}

// The mark goes on the damage and DPS texts and not on HP. It is added to the value of the current
// level, so Wextor's "106 x2" at level 1 becomes "204 x2" at level 8.
TEST(EpicKinds, StatTextsWithMultiplierMarks) {
  const testing::StatTextCase cases[] = {
      {Make<Wextor>, 1, Stats::HP, "760"},
      {Make<Wextor>, 1, Stats::AreaDamage, "106 x2"},
      {Make<Wextor>, 1, Stats::DPS, "44 x2"},
      {Make<Wextor>, 4, Stats::AreaDamage, "140 x2"},
      {Make<Wextor>, 4, Stats::DPS, "58 x2"},
      {Make<Wextor>, 8, Stats::HP, "1466"},
      {Make<Wextor>, 8, Stats::AreaDamage, "204 x2"},
      {Make<Wextor>, 8, Stats::DPS, "85 x2"},
      {Make<Belvarn>, 1, Stats::HP, "524"},
      {Make<Belvarn>, 1, Stats::Damage, "52 x10"},
      {Make<Belvarn>, 1, Stats::DPS, "23 x10"},
      {Make<Belvarn>, 8, Stats::HP, "1011"},
      {Make<Belvarn>, 8, Stats::Damage, "100 x10"},
      {Make<Belvarn>, 8, Stats::DPS, "45 x10"},
      // A kind without the override shows the plain value.
      {Make<Zarnith>, 1, Stats::DPS, "283"},
  };
  testing::CheckStatTexts(cases);
  // The marks live only in the texts; absent keys still fail.
  Wextor wextor;
  // The stored stat is the plain number 106, while Stat returns "106 x2". Code that calculates has
  // to read the map and not the text.
  EXPECT_EQ(wextor.stats.At(Stats::AreaDamage), 106);
  // Wextor has AreaDamage and no Damage, and Belvarn the reverse. Asking for the absent one must
  // throw and not return a bare mark.
  EXPECT_THROW((void)wextor.Stat(Stats::Damage), MissingKey);
  Belvarn belvarn;
  EXPECT_THROW((void)belvarn.Stat(Stats::AreaDamage), MissingKey);
}

TEST(EpicKinds, CostTexts) {
  Alvorrin alvorrin;
  // The cost field itself is the plain number 1, as the table above expects; the star exists only
  // in the text.
  EXPECT_EQ(alvorrin.Cost(), "* + 1");
  alvorrin.Upgrade();
  EXPECT_EQ(alvorrin.Cost(), "* + 1");
  // Changing the field changes the next text, so Cost builds it on each call and keeps no copy
  // from construction.
  alvorrin.cost = 3;
  EXPECT_EQ(alvorrin.Cost(), "* + 3");
  // Kinds with an ordinary cost show the bare number.
  EXPECT_EQ(Embrith().Cost(), "3");
  EXPECT_EQ(Sipplet().Cost(), "8");
}

}  // namespace
}  // namespace chestsim
