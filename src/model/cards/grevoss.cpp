/*
 * Builds a Legendary melee troop with its level 1 stats set directly and levels 2 to 5 supplied as
 * a table to SetLevels.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Column order for kLevels. The array has static storage, so it outlives every Grevoss built from
// it.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {1607, 242, 484},
    {1767, 266, 532},
    {1943, 292, 585},
    {2133, 321, 642},
};

}  // namespace

Grevoss::Grevoss() {
  name = "Grevoss";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 5;
  desc = "A battle-hardened warrior that takes on troops and buildings alike at close quarters.";
  codename = "Grevoss";
  characs.Set(Characs::HitSpeed, "1.8 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground & Bldg");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Starting point for the table, which holds full values and not increases: 1461 becomes 1607 at
  // level 2, and Damage goes from 220 to 242.
  stats.Set(Stats::HP, 1461);
  stats.Set(Stats::Damage, 220);
  stats.Set(Stats::DPS, 122);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
