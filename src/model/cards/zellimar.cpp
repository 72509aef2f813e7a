/*
 * Builds a card whose four stats start at level 1 in the constructor and continue from level 2 in
 * a table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The fourth key needs both a starting value in the constructor and a fourth column in each row of
// kLevels.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::DeathDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {1155, 660, 220, 225}, {1270, 726, 242, 248},  {1396, 798, 266, 272},  {1533, 876, 292, 299},
    {1680, 960, 320, 328}, {1848, 1056, 352, 360}, {2026, 1158, 386, 395},
};

}  // namespace

Zellimar::Zellimar() {
  name = "Zellimar";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A flying bomber that seeks out buildings and drops one last load as it goes down.";
  codename = "Zellimar";
  characs.Set(Characs::HitSpeed, "3 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 1050);
  stats.Set(Stats::Damage, 600);
  // DPS follows Damage over the 3 second hit speed, here 600 / 3 = 200 and 1158 / 3 = 386 at level
  // 8; DeathDamage is outside that sum.
  stats.Set(Stats::DPS, 200);
  stats.Set(Stats::DeathDamage, 205);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
