// The 28 Common card kinds: their level tables against the level rule, and their particular cells.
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
using testing::StatKeys;
using testing::TextCase;

// Each kind's type, cost, number of characteristics and level-1 stats, and the cells where its
// level table departs from the level rule: written here on their own, not taken from the kinds'
// sources, so that a wrong entry in a kind's table fails.
const std::vector<KindData>& CommonKinds() {
  using T = CardType;
  // Built once, on the first call, and then shared by reference between the tests. The stats text
  // must list the keys in the card's own map order, because the check compares it with StatsText
  // as one string. An empty last field says that the kind has no departures. A Series starts at
  // level 2, so a Common kind needs twelve values: Brethmund's 33 belongs to level 2 and its 93 to
  // level 13.
  static const std::vector<KindData> kinds = {
      {"Jaskorn", Make<Jaskorn>, T::Troop, 2, 7, "HP 32, Damage 32, DPS 32", {}},
      {"Nethrin", Make<Nethrin>, T::Troop, 3, 5, "HP 300, LurvashLevel 1", {}},
      {"Xandrel", Make<Xandrel>, T::Troop, 6, 7, "HP 1200, Damage 75, DPS 44",
       Ex().At(Stats::Damage, 2, 85).At(Stats::Damage, 3, 94).At(Stats::Damage, 4, 103).At(Stats::DPS, 13, 155)},
      {"Abrentz", Make<Abrentz>, T::Troop, 6, 7, "HP 458, Damage 120, DPS 80", {}},
      {"Esklar", Make<Esklar>, T::Troop, 5, 7, "HP 90, Damage 40, DPS 40", {}},
      {"Frundel", Make<Frundel>, T::Troop, 3, 7, "HP 660, Damage 75, DPS 68", {}},
      {"Gwillow", Make<Gwillow>, T::Troop, 5, 7, "HP 300, Damage 75, DPS 50", {}},
      {"Lurvash", Make<Lurvash>, T::Troop, 1, 7, "HP 32, Damage 32, DPS 32", {}},
      {"Pyrvel", Make<Pyrvel>, T::Troop, 3, 7, "HP 120, Damage 41, DPS 34", {}},
      {"Qorribel", Make<Qorribel>, T::Troop, 3, 7, "HP 90, Damage 40, DPS 40", {}},
      {"Runnagh",
       Make<Runnagh>,
       T::Troop,
       3,
       13,
       "HP 80, Damage 50, DPS 45, ZunmarkHitpoints 52, ZunmarkDamage 24, ZunmarkDamagePerSecond 18",
       {}},
      {"Sarpenth", Make<Sarpenth>, T::Troop, 2, 6, "HP 43, AreaDamage 80", {}},
      {"Wembrin", Make<Wembrin>, T::Troop, 3, 7, "HP 147, AreaDamage 128, DPS 67", {}},
      {"Xyloth", Make<Xyloth>, T::Troop, 2, 7, "HP 80, Damage 50, DPS 45", {}},
      {"Yastrel", Make<Yastrel>, T::Troop, 1, 6, "HP 90, AreaDamage 45", {}},
      {"Zunmark", Make<Zunmark>, T::Troop, 2, 7, "HP 52, Damage 24, DPS 18", {}},
      {"Brethmund", Make<Brethmund>, T::Spell, 2, 3, "KeskarnDamage 30, AreaDamage 75",
       Ex().Series(Stats::KeskarnDamage, {33, 36, 40, 44, 48, 53, 58, 64, 70, 77, 84, 93})},
      {"Murrask", Make<Murrask>, T::Spell, 3, 2, "KeskarnDamage 46, AreaDamage 115",
       Ex().Series(Stats::KeskarnDamage, {51, 56, 61, 67, 74, 81, 89, 98, 107, 118, 130, 142})
           .At(Stats::AreaDamage, 5, 168)
           .At(Stats::AreaDamage, 10, 268)
           .At(Stats::AreaDamage, 11, 295)},
      {"Stullik", Make<Stullik>, T::Building, 4, 5, "HP 600, AreaDamage 108, DPS 21",
       Ex().At(Stats::HP, 13, 1954)
           .At(Stats::AreaDamage, 2, 119)
           .At(Stats::AreaDamage, 3, 131)
           .At(Stats::AreaDamage, 4, 145)
           .At(Stats::AreaDamage, 5, 158)
           .At(Stats::AreaDamage, 6, 173)},
      {"Ursvale", Make<Ursvale>, T::Building, 4, 5, "HP 450, Damage 64, DPS 80", {}},
      {"Wolmir", Make<Wolmir>, T::Building, 3, 5, "HP 350, Damage 60, DPS 75", Ex().At(Stats::Damage, 5, 85)},
      {"Lantrev", Make<Lantrev>, T::Troop, 5, 7, "HP 715, Damage 52, DPS 34",
       Ex().Series(Stats::DPS, {38, 41, 46, 50, 55, 60, 66, 73, 80, 88, 97, 106})},
      {"Nuvrath", Make<Nuvrath>, T::Troop, 7, 7, "HP 208, ShieldHitpoints 94, Damage 48, DPS 37",
       Ex().At(Stats::Damage, 4, 64)
           .At(Stats::Damage, 10, 112)
           .At(Stats::Damage, 11, 123)
           .At(Stats::DPS, 5, 54)
           .At(Stats::DPS, 6, 59)
           .At(Stats::DPS, 7, 65)
           .At(Stats::DPS, 8, 71)
           .At(Stats::DPS, 13, 114)},
      {"Orlisk", Make<Orlisk>, T::Spell, 2, 3, "KeskarnDamage 27, AreaDamage 75",
       Ex().Series(Stats::KeskarnDamage, {29, 32, 35, 39, 43, 47, 51, 56, 61, 68, 74, 81})},
      {"Savrenth", Make<Savrenth>, T::Troop, 3, 7, "HP 119, Damage 125, DPS 40",
       Ex().At(Stats::HP, 10, 279)
           .Series(Stats::Damage, {135, 150, 165, 180, 200, 220, 240, 265, 290, 320, 350, 385})
           .Series(Stats::DPS, {45, 50, 55, 60, 65, 70, 80, 85, 95, 105, 115, 125})},
      {"Tolmiric", Make<Tolmiric>, T::Troop, 3, 5, "HP 208, Damage 67, DPS 39",
       Ex().At(Stats::DPS, 2, 43).At(Stats::DPS, 6, 63)},
      {"Urvedd", Make<Urvedd>, T::Spell, 3, 2, "AreaDamage 171, HP 208, ShieldHitpoints 94, Damage 48, DPS 37",
       Ex().At(Stats::Damage, 4, 64).At(Stats::Damage, 10, 112).At(Stats::Damage, 11, 123).At(Stats::DPS, 9, 77)},
      {"Yskeld", Make<Yskeld>, T::Troop, 1, 7, "HP 90, Damage 351",
       Ex().Series(Stats::Damage, {378, 423, 459, 504, 558, 612, 675, 738, 810, 891, 981, 1080})},
  };
  return kinds;
}

// These checks read new cards before any step: they expect level 1, no copies, and a name and
// codename equal to the row's word.
TEST(CommonKinds, ConstructorData) {
  // The count is pinned because a row dropped from the table would otherwise go unnoticed: the
  // loops below would simply run over fewer kinds. A new Common kind needs both a row and a new
  // number here.
  ASSERT_EQ(CommonKinds().size(), 28u);
  for (const auto& k : CommonKinds()) {
    // The expectations inside the helper don't print the kind, so this trace is what names the
    // failing row.
    SCOPED_TRACE(k.word);
    testing::CheckConstructorData(k, Rarity::Common);
  }
}

// The factory and exceptions of each row go to CrossCheck, so a table value that is meant to leave
// the rule has to be listed in the row as well.
TEST(CommonKinds, LevelTablesFollowTheRuleAndTheListedCells) { testing::CheckLevelTables(CommonKinds()); }

// These values are written out as plain numbers and read straight from stepped cards, with no use
// of CrossCheck. They therefore still hold the tables in place if the rule helper itself changes.
TEST(CommonKinds, ParticularCells) {
  // Fractions are cut, not rounded: Frundel's damage of 75 raised by a tenth is 82.5, and 82 is
  // expected at level 2. Its DPS then comes to 82 / 1.1 = 74.5, expected as 74. Wolmir's pair at
  // level 5 shows a listed damage of 85 carried into DPS: 85 * 75 / 60 = 106.25, expected as 106.
  const CellCase cases[] = {
      {"Frundel", Make<Frundel>, 1, Stats::HP, 660},
      {"Frundel", Make<Frundel>, 1, Stats::Damage, 75},
      {"Frundel", Make<Frundel>, 1, Stats::DPS, 68},
      {"Frundel", Make<Frundel>, 2, Stats::HP, 726},
      {"Frundel", Make<Frundel>, 2, Stats::Damage, 82},
      {"Frundel", Make<Frundel>, 2, Stats::DPS, 74},
      {"Frundel", Make<Frundel>, 13, Stats::HP, 2039},
      {"Frundel", Make<Frundel>, 13, Stats::Damage, 231},
      {"Frundel", Make<Frundel>, 13, Stats::DPS, 210},
      {"Nethrin", Make<Nethrin>, 13, Stats::HP, 927},
      {"Nethrin", Make<Nethrin>, 13, Stats::LurvashLevel, 13},
      {"Urvedd", Make<Urvedd>, 13, Stats::AreaDamage, 528},
      {"Urvedd", Make<Urvedd>, 13, Stats::HP, 642},
      {"Urvedd", Make<Urvedd>, 13, Stats::ShieldHitpoints, 290},
      {"Urvedd", Make<Urvedd>, 13, Stats::Damage, 148},
      {"Urvedd", Make<Urvedd>, 13, Stats::DPS, 114},
      {"Urvedd", Make<Urvedd>, 9, Stats::DPS, 77},
      {"Stullik", Make<Stullik>, 13, Stats::HP, 1954},
      {"Xandrel", Make<Xandrel>, 13, Stats::DPS, 155},
      {"Lantrev", Make<Lantrev>, 2, Stats::DPS, 38},
      {"Wolmir", Make<Wolmir>, 5, Stats::Damage, 85},
      {"Wolmir", Make<Wolmir>, 5, Stats::DPS, 106},
      {"Savrenth", Make<Savrenth>, 10, Stats::HP, 279},
      {"Nuvrath", Make<Nuvrath>, 1, Stats::DPS, 37},
      {"Savrenth", Make<Savrenth>, 1, Stats::DPS, 40},
  };
  // The helper makes a new card for each row and steps it up from level 1, so the rows are
  // independent and may stand in any order.
  testing::CheckCells(cases);
}

// Upgrade is called on a card that holds no copies and still takes the step. Asking whether an
// upgrade is permitted is left to the caller through UpReq, and AtLevel depends on this when it
// steps cards without copies.
TEST(CommonKinds, FirstStepReturnsTheBaseExperience) {
  Frundel card;
  EXPECT_EQ(card.Upgrade(), 4);
  EXPECT_EQ(card.upgrade, 2);
}

// A step from any level outside 1..11 writes the level-13 values; the base step still runs.
TEST(CommonKinds, StepsOutsideTheTableWriteTheTopLevel) {
  // The reference card gets here by twelve ordinary steps. Whole stat maps can be compared with it
  // because Frundel holds only HP, Damage and DPS; a stat that counts steps would differ after a
  // single step.
  const auto top = AtLevel(Make<Frundel>, 13);
  // Level 12 is the ordinary last step and shares its outcome with the levels that no table row
  // covers: 13 and 14 above, 0 and -3 below.
  for (std::int32_t level : {12, 13, 14, 0, -3}) {
    Frundel card;
    // The level is set directly and the stats stay at their level-1 values, HP 660 among them. The
    // comparison below can only hold if the step overwrites all three stats.
    card.upgrade = level;
    card.Upgrade();
    EXPECT_EQ(card.stats, top->stats) << "from level " << level;
    // The level is raised by one and not pulled back into range. From -3 the card ends at level -2
    // while it carries the values of level 13.
    EXPECT_EQ(card.upgrade, level + 1);
  }
}

// Nethrin's table holds HP alone; its LurvashLevel follows the step count, also past the top.
TEST(CommonKinds, NethrinLevelStatFollowsTheSteps) {
  Nethrin card;
  for (std::int32_t level = 1; level <= 13; ++level) {
    // The stat is read before the step, so the first pass sees the constructor's value. The
    // thirteenth pass still steps afterwards and leaves the card at level 14 for the checks below
    // the loop.
    EXPECT_EQ(card.stats.At(Stats::LurvashLevel), level);
    card.Upgrade();
  }
  // HP comes from the table and stays at its level-13 value after the extra step, while the
  // counter below goes on to 14.
  EXPECT_EQ(card.stats.At(Stats::HP), 927);
  EXPECT_EQ(card.stats.At(Stats::LurvashLevel), 14);
}

// Urvedd and Runnagh carry copies of other kinds' stats, so a change to Nuvrath, Xyloth or Zunmark
// has to be made in them too.
TEST(CommonKinds, KindsSharingAUnitShareItsValues) {
  const auto urvedd = Make<Urvedd>();
  const auto nuvrath = Make<Nuvrath>();
  const auto runnagh = Make<Runnagh>();
  const auto xyloth = Make<Xyloth>();
  const auto zunmark = Make<Zunmark>();
  for (std::int32_t level = 1; level <= 13; ++level) {
    SCOPED_TRACE(level);
    // The rows of these two kinds list different DPS exceptions, Nuvrath at levels 5 to 8 and 13,
    // Urvedd at level 9 alone, yet the values must agree at all thirteen levels. Urvedd's
    // AreaDamage is left out because Nuvrath has no such stat.
    for (Stats s : {Stats::HP, Stats::ShieldHitpoints, Stats::Damage, Stats::DPS}) {
      EXPECT_EQ(urvedd->stats.At(s), nuvrath->stats.At(s)) << ToString(s);
    }
    for (Stats s : {Stats::HP, Stats::Damage, Stats::DPS}) EXPECT_EQ(runnagh->stats.At(s), xyloth->stats.At(s));
    // The unit's stats sit under keys of their own in Runnagh, since HP, Damage and DPS are
    // already taken by the values it shares with Xyloth.
    EXPECT_EQ(runnagh->stats.At(Stats::ZunmarkHitpoints), zunmark->stats.At(Stats::HP));
    EXPECT_EQ(runnagh->stats.At(Stats::ZunmarkDamage), zunmark->stats.At(Stats::Damage));
    EXPECT_EQ(runnagh->stats.At(Stats::ZunmarkDamagePerSecond), zunmark->stats.At(Stats::DPS));
    // All five cards step together after the comparisons, which keeps them at the same level on
    // the next pass. The list holds borrowed pointers because a unique_ptr can't be copied into
    // it; the locals above stay the owners.
    for (Card* c : {urvedd.get(), nuvrath.get(), runnagh.get(), xyloth.get(), zunmark.get()}) c->Upgrade();
  }
}

TEST(CommonKinds, KeysAKindLacks) {
  struct Case {
    const char* name;
    Factory make;
    std::vector<Stats> noStats;
    std::vector<Characs> noCharacs;
  };
  // An empty list means that nothing of that sort is checked for the row: Tolmiric and Urvedd are
  // here only for their characteristics.
  const Case cases[] = {
      {"Yskeld", Make<Yskeld>, {Stats::DPS}, {Characs::HitSpeed}},
      {"Sarpenth", Make<Sarpenth>, {Stats::DPS}, {Characs::HitSpeed}},
      {"Yastrel", Make<Yastrel>, {Stats::DPS}, {Characs::HitSpeed, Characs::Count}},
      {"Tolmiric", Make<Tolmiric>, {}, {Characs::DeployTime, Characs::Target}},
      {"Urvedd", Make<Urvedd>, {}, {Characs::HitSpeed}},
  };
  for (const Case& c : cases) {
    const auto card = c.make();
    for (Stats s : c.noStats) {
      EXPECT_FALSE(card->stats.Contains(s)) << c.name << " " << ToString(s);
      // Asking for the text of an absent stat must throw and not show a zero or an empty text. The
      // cast to void drops the result, which the test has no use for.
      EXPECT_THROW((void)card->Stat(s), MissingKey) << c.name;
    }
    for (Characs k : c.noCharacs) EXPECT_FALSE(card->characs.Contains(k)) << c.name << " " << ToString(k);
  }
}

TEST(CommonKinds, CharacteristicTextsStandAsStored) {
  // The spacing differs between kinds and is part of the stored text: "Fast (90)" for Savrenth and
  // Tolmiric, "Fast(90)" for Esklar, Lurvash and Qorribel. Bringing them to one form would fail
  // here.
  const TextCase cases[] = {
      {"Savrenth", Make<Savrenth>, Characs::Speed, "Fast (90)"},
      {"Tolmiric", Make<Tolmiric>, Characs::Speed, "Fast (90)"},
      {"Esklar", Make<Esklar>, Characs::Speed, "Fast(90)"},
      {"Lurvash", Make<Lurvash>, Characs::Speed, "Fast(90)"},
      {"Qorribel", Make<Qorribel>, Characs::Speed, "Fast(90)"},
      {"Nuvrath", Make<Nuvrath>, Characs::Range, "Melee: Long"},
      {"Stullik", Make<Stullik>, Characs::Range, "3-11"},
      {"Xandrel", Make<Xandrel>, Characs::DeployTime, "2 sec"},
      {"Stullik", Make<Stullik>, Characs::DeployTime, "4 sec"},
      {"Jaskorn", Make<Jaskorn>, Characs::Speed, "Very Fast(120)"},
      {"Yastrel", Make<Yastrel>, Characs::OrvenneDuration, "1.5 sec"},
      {"Runnagh", Make<Runnagh>, Characs::ZunmarkHitSpeed, "1.3 sec"},
  };
  for (const TextCase& c : cases) {
    auto card = c.make();
    EXPECT_EQ(card->characs.At(c.key), c.text) << c.name;
    // The second comparison shows that a step leaves these texts alone.
    card->Upgrade();
    EXPECT_EQ(card->characs.At(c.key), c.text) << c.name << " after a step";
  }
}

TEST(CommonKinds, InsertionOrderIsTheDisplayOrder) {
  // Urvedd is taken at level 13 so that the order is checked after twelve steps: writing new
  // values must not move a key or add one.
  const auto urvedd = AtLevel(Make<Urvedd>, 13);
  EXPECT_EQ(StatKeys(*urvedd),
            (std::vector<Stats>{Stats::AreaDamage, Stats::HP, Stats::ShieldHitpoints, Stats::Damage, Stats::DPS}));
  EXPECT_EQ(CharacKeys(*urvedd), (std::vector<Characs>{Characs::DeployTime, Characs::Target}));

  const auto brethmund = Make<Brethmund>();
  EXPECT_EQ(StatKeys(*brethmund), (std::vector<Stats>{Stats::KeskarnDamage, Stats::AreaDamage}));
  EXPECT_EQ(CharacKeys(*brethmund), (std::vector<Characs>{Characs::Radius, Characs::StunDuration, Characs::Target}));

  const auto frundel = Make<Frundel>();
  EXPECT_EQ(CharacKeys(*frundel),
            (std::vector<Characs>{Characs::HitSpeed, Characs::Speed, Characs::DeployTime, Characs::Range,
                                  Characs::Target, Characs::Count, Characs::Transport}));

  const auto yskeld = Make<Yskeld>();
  // Only the first key is checked here, as StunDuration comes ahead of the rest for this kind.
  EXPECT_EQ(CharacKeys(*yskeld).front(), Characs::StunDuration);
  const auto yastrel = Make<Yastrel>();
  EXPECT_EQ(CharacKeys(*yastrel),
            (std::vector<Characs>{Characs::Speed, Characs::DeployTime, Characs::Range, Characs::Target,
                                  Characs::OrvenneDuration, Characs::Transport}));

  const auto runnagh = Make<Runnagh>();
  // The kind's own three stats come first and the unit's three follow, in the same order of hit
  // points, damage and damage per second.
  EXPECT_EQ(StatKeys(*runnagh), (std::vector<Stats>{Stats::HP, Stats::Damage, Stats::DPS, Stats::ZunmarkHitpoints,
                                                    Stats::ZunmarkDamage, Stats::ZunmarkDamagePerSecond}));
  EXPECT_EQ(CharacKeys(*runnagh).size(), 13u);
}

TEST(CommonKinds, TypesOfTheGroup) {
  std::int32_t troops = 0, spells = 0, buildings = 0;
  for (const KindData& k : CommonKinds()) {
    // The type is read from a newly built card, not from the row's own type field, so the totals
    // depend on the kinds themselves. There is no default branch: a card of some other type would
    // be counted nowhere and the sums would fall short of 28.
    switch (k.make()->type) {
      case CardType::Troop: ++troops; break;
      case CardType::Spell: ++spells; break;
      case CardType::Building: ++buildings; break;
    }
  }
  EXPECT_EQ(troops, 21);
  EXPECT_EQ(spells, 4);
  EXPECT_EQ(buildings, 3);
}

}  // namespace
}  // namespace chestsim
