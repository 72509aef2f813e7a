// The 28 Rare card kinds: their level tables against the level rule, their level stats, their
// particular cells and Rethmar's range texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/card_kinds.h"
#include "model/cards/level_rule.h"

namespace chestsim {
namespace {

using testing::AddSeries;
using testing::CrossCheck;
using testing::Exceptions;

template <class T>
std::unique_ptr<Card> Make() {
  return std::make_unique<T>();
}

std::unique_ptr<Card> AtLevel(std::unique_ptr<Card> (*make)(), std::int32_t level) {
  auto card = make();
  while (card->upgrade < level) card->Upgrade();
  return card;
}

struct CrossCase {
  const char* name;
  std::unique_ptr<Card> (*make)();
  std::function<void(Exceptions&)> cells;
};

// The cells where a kind departs from the level rule, transcribed from the kinds' data.
const CrossCase kCrossCases[] = {
    {"Kelvarn", Make<Kelvarn>, {}},
    {"Rusvald", Make<Rusvald>,
     [](Exceptions& ex) {
       ex[{Stats::DPS, 3}] = 216;
     }},
    {"Travolk", Make<Travolk>, {}},
    {"Yorrun", Make<Yorrun>, {}},
    {"Ivrosk", Make<Ivrosk>, {}},
    {"Kestrim", Make<Kestrim>, {}},
    {"Morquel", Make<Morquel>,
     [](Exceptions& ex) {
       ex[{Stats::ChargeDamage, 9}] = 592;
     }},
    {"Nivelth", Make<Nivelth>, {}},
    {"Oskarn", Make<Oskarn>, {}},
    {"Tindrasc", Make<Tindrasc>, {}},
    {"Umbrick", Make<Umbrick>, {}},
    {"Vorlisk", Make<Vorlisk>, {}},
    {"Fennoch", Make<Fennoch>,
     [](Exceptions& ex) {
       AddSeries(ex, Stats::KeskarnDamage, {308, 339, 373, 409, 448, 493, 541, 594, 653, 717});
     }},
    {"Glimvar", Make<Glimvar>,
     [](Exceptions& ex) {
       AddSeries(ex, Stats::KeskarnDamage, {143, 158, 173, 190, 208, 229, 251, 276, 303, 333});
     }},
    {"Plimsk", Make<Plimsk>, {}},
    {"Rethmar", Make<Rethmar>, {}},
    {"Trevask", Make<Trevask>, {}},
    {"Veddrik", Make<Veddrik>,
     [](Exceptions& ex) {
       ex[{Stats::HP, 8}] = 462;
       ex[{Stats::HP, 10}] = 558;
     }},
    {"Xerrow", Make<Xerrow>, {}},
    {"Ylbrand", Make<Ylbrand>,
     [](Exceptions& ex) {
       ex[{Stats::HP, 2}] = 1100;
       ex[{Stats::HP, 3}] = 1100;
       ex[{Stats::HP, 4}] = 1210;
       ex[{Stats::HP, 5}] = 1331;
       ex[{Stats::HP, 6}] = 1463;
       ex[{Stats::HP, 7}] = 1606;
       ex[{Stats::HP, 8}] = 1760;
     }},
    {"Zephrik", Make<Zephrik>,
     [](Exceptions& ex) {
       ex[{Stats::HP, 7}] = 1673;
       ex[{Stats::HP, 8}] = 1835;
       ex[{Stats::HP, 9}] = 2016;
       ex[{Stats::HP, 10}] = 2217;
       ex[{Stats::HP, 11}] = 2436;
     }},
    {"Chessik", Make<Chessik>, {}},
    {"Drovell", Make<Drovell>,
     [](Exceptions& ex) {
       AddSeries(ex, Stats::KeskarnDamage, {152, 168, 184, 204, 224, 244, 268, 296, 324, 356});
     }},
    {"Jelvorn", Make<Jelvorn>, {}},
    {"Mordrun", Make<Mordrun>, {}},
    {"Qualtheb", Make<Qualtheb>, {}},
    {"Rindvar", Make<Rindvar>,
     [](Exceptions& ex) {
       ex[{Stats::HealingPerSecond, 9}] = 441;
     }},
    {"Vaskolm", Make<Vaskolm>,
     [](Exceptions& ex) {
       AddSeries(ex, Stats::HealingPerSecond, {16, 18, 20, 22, 24, 26, 28, 32, 34, 38});
     }},
};

TEST(RareKinds, FollowTheLevelRuleExceptTheirListedCells) {
  ASSERT_EQ(std::size(kCrossCases), 28u);
  for (const CrossCase& c : kCrossCases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.make()->rarity, Rarity::Rare);
    Exceptions ex;
    if (c.cells) c.cells(ex);
    CrossCheck(c.make, ex);
  }
}

// The five kinds with a level stat start it at 3 and raise it by one a step: L + 2 at level L.
TEST(RareKinds, LevelStatsRiseByOneAStep) {
  struct Case {
    const char* name;
    std::unique_ptr<Card> (*make)();
    Stats stat;
  };
  const Case cases[] = {
      {"Morquel", Make<Morquel>, Stats::GwillowLevel},  {"Ylbrand", Make<Ylbrand>, Stats::GwillowLevel},
      {"Trevask", Make<Trevask>, Stats::SarpenthLevel}, {"Veddrik", Make<Veddrik>, Stats::LurvashLevel},
      {"Xerrow", Make<Xerrow>, Stats::ZunmarkLevel},
  };
  for (const Case& c : cases) {
    auto card = c.make();
    for (std::int32_t level = 1; level <= 11; ++level) {
      EXPECT_EQ(card->stats.At(c.stat), level + 2) << c.name << " at level " << level;
      if (level < 11) card->Upgrade();
    }
    EXPECT_EQ(card->stats.At(c.stat), 13) << c.name;
  }
}

TEST(RareKinds, ParticularCells) {
  struct Case {
    const char* name;
    std::unique_ptr<Card> (*make)();
    std::int32_t level;
    Stats stat;
    std::int32_t value;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    const auto card = AtLevel(c.make, c.level);
    EXPECT_EQ(card->stats.At(c.stat), c.value) << c.name << " " << ToString(c.stat) << " at level " << c.level;
  }
}

TEST(RareKinds, KelvarnDamageEqualsDpsAtEveryLevel) {
  Kelvarn card;
  for (std::int32_t level = 1; level <= 11; ++level) {
    EXPECT_EQ(card.stats.At(Stats::Damage), card.stats.At(Stats::DPS)) << level;
    card.Upgrade();
  }
}

// A step from any level outside 1..10 writes the level-11 values; the base step still runs.
TEST(RareKinds, StepsOutsideTheTableWriteTheTopLevel) {
  const auto top = AtLevel(Make<Kelvarn>, 11);
  EXPECT_EQ(top->stats.At(Stats::HP), 742);
  for (std::int32_t level : {11, 12, 0, -1}) {
    Kelvarn card;
    card.upgrade = level;
    EXPECT_EQ(card.Upgrade(), ExperienceForLevel(level, Rarity::Rare));
    EXPECT_EQ(card.stats, top->stats) << "from level " << level;
    EXPECT_EQ(card.upgrade, level + 1);
  }
}

TEST(RareKinds, PlimskHasOneStatAndThreeCharacteristics) {
  Plimsk card;
  ASSERT_EQ(card.stats.Size(), 1u);
  EXPECT_EQ(card.stats.EntryAt(0), (std::pair<Stats, std::int32_t>{Stats::HP, 580}));
  std::vector<Characs> keys;
  for (const auto& [k, v] : card.characs) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<Characs>{Characs::ProductionSpeed, Characs::DeployTime, Characs::Lifetime}));
  EXPECT_EQ(card.characs.At(Characs::Lifetime), "1 min 10 sec");
}

TEST(RareKinds, InsertionOrderIsTheDisplayOrder) {
  const auto trevask = AtLevel(Make<Trevask>, 11);
  std::vector<Characs> characs;
  for (const auto& [k, v] : trevask->characs) characs.push_back(k);
  EXPECT_EQ(characs,
            (std::vector<Characs>{Characs::SpawnSpeed, Characs::Target, Characs::DeployTime, Characs::Lifetime}));

  const auto chessik = Make<Chessik>();
  EXPECT_EQ(chessik->characs.EntryAt(chessik->characs.Size() - 1).first, Characs::StunDuration);

  const auto fennoch = Make<Fennoch>();
  EXPECT_EQ(fennoch->stats.EntryAt(0).first, Stats::AreaDamage);
  EXPECT_EQ(fennoch->stats.EntryAt(1).first, Stats::KeskarnDamage);

  const auto drovell = Make<Drovell>();
  EXPECT_EQ(drovell->stats.EntryAt(0).first, Stats::DPS);
  EXPECT_FALSE(drovell->characs.Contains(Characs::HitSpeed));

  const auto rethmar = Make<Rethmar>();
  EXPECT_EQ(rethmar->characs.EntryAt(2).first, Characs::Lifetime);
  EXPECT_EQ(rethmar->characs.EntryAt(3).first, Characs::Range);
}

TEST(RareKinds, CharacteristicTextsStandAsStored) {
  struct Case {
    const char* name;
    std::unique_ptr<Card> (*make)();
    Characs key;
    const char* text;
  };
  const Case cases[] = {
      {"Yorrun", Make<Yorrun>, Characs::Speed, "Very Fast(120)"},
      {"Jelvorn", Make<Jelvorn>, Characs::Speed, "VeryFast(120)"},
      {"Mordrun", Make<Mordrun>, Characs::Speed, "VeryFast(120)"},
      {"Jelvorn", Make<Jelvorn>, Characs::DeployTime, "20 sec"},
      {"Vaskolm", Make<Vaskolm>, Characs::Range, "Melee:Long"},
      {"Kestrim", Make<Kestrim>, Characs::HitSpeed, "0.65 sec"},
      {"Qualtheb", Make<Qualtheb>, Characs::Range, "0.75"},
      {"Chessik", Make<Chessik>, Characs::StunDuration, "0.5 sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.make()->characs.At(c.key), c.text) << c.name;
}

// Rethmar shows Damage and DPS as a range: the value, then the maximum of the current level.
TEST(RareKinds, RethmarShowsDamageAndDpsAsARange) {
  struct Row {
    const char* damageMax;
    const char* dpsMax;
  };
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
    EXPECT_EQ(card.Stat(Stats::Damage), std::to_string(card.stats.At(Stats::Damage)) + r.damageMax) << level;
    EXPECT_EQ(card.Stat(Stats::DPS), std::to_string(card.stats.At(Stats::DPS)) + r.dpsMax) << level;
    EXPECT_EQ(card.Stat(Stats::HP), std::to_string(card.stats.At(Stats::HP))) << level;
    if (level < 11) card.Upgrade();
  }
  EXPECT_EQ(card.Stat(Stats::Damage), "51-1024");
  EXPECT_EQ(card.Stat(Stats::DPS), "127-2560");
  EXPECT_EQ(card.Stat(Stats::HP), "2048");

  // Levels outside 1..10 show the last maximum.
  for (std::int32_t level : {12, 0, -4}) {
    card.upgrade = level;
    EXPECT_EQ(card.Stat(Stats::Damage), "51-1024") << level;
    EXPECT_EQ(card.Stat(Stats::DPS), "127-2560") << level;
  }
  EXPECT_THROW((void)card.Stat(Stats::AreaDamage), MissingKey);
}

}  // namespace
}  // namespace chestsim
