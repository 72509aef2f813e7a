/*
 * Defines the Vantrel card: the constructor sets its level 1 stats, then SetLevels receives the
 * rows for higher levels.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DPS comes before the damage columns here, so a new row must follow this order.
constexpr std::array<Stats, 5> kKeys{Stats::HP, Stats::DPS, Stats::ShieldHitpoints, Stats::AreaDamage,
                                     Stats::ChargeDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][5] = {
    {808, 106, 220, 159, 319},  {889, 116, 242, 175, 350},  {977, 128, 266, 192, 385},  {1073, 140, 292, 211, 423},
    {1176, 154, 320, 232, 464}, {1293, 170, 352, 255, 510}, {1418, 186, 386, 279, 559},
};

}  // namespace

Vantrel::Vantrel() {
  name = "Vantrel";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "A shielded lancer whose charge hits twice as hard as its regular blows.";
  codename = "Vantrel";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 735);
  // Derived from AreaDamage, as no plain Damage is set: 145 / 1.5 = 96.7, kept as 96.
  stats.Set(Stats::DPS, 96);
  stats.Set(Stats::ShieldHitpoints, 200);
  stats.Set(Stats::AreaDamage, 145);
  // Twice the area damage at level 1, but level 2 pairs 159 with 319, so doubling can't replace
  // the column.
  stats.Set(Stats::ChargeDamage, 290);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
