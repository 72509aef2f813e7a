/*
 * Builds an Epic troop that has a death damage stat beside its normal attack, with a table that
 * raises all four stats for levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DeathDamage is the last column and far larger than the attack values: 792 against 143 at level
// 2.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::DeathDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {2200, 143, 95, 792},   {2420, 157, 104, 871},  {2660, 172, 114, 957},  {2920, 189, 126, 1051},
    {3200, 208, 138, 1152}, {3520, 228, 152, 1267}, {3860, 250, 166, 1389},
};

}  // namespace

Ilmarek::Ilmarek() {
  name = "Ilmarek";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 6;
  desc = "A hulking bruiser that bursts apart when it falls, hurting everything nearby.";
  codename = "Ilmarek";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 2000);
  stats.Set(Stats::Damage, 130);
  // Derived from Damage only, with the fraction dropped: 130 / 1.5 = 86.7 gives 86. DeathDamage
  // plays no part in it, and the same holds in each table row.
  stats.Set(Stats::DPS, 86);
  stats.Set(Stats::DeathDamage, 720);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
