/*
 * Builds an Epic troop of three whose shield is a separate stat beside HP, and supplies both for
 * levels 2 to 8 through one table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// ShieldHitpoints comes last, so the fourth number in each row is the shield: 165 at level 2.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::ShieldHitpoints};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {71, 71, 59, 165},   {78, 78, 65, 181},   {86, 86, 71, 199},    {94, 94, 78, 219},
    {104, 104, 86, 240}, {114, 114, 95, 264}, {125, 125, 104, 289},
};

}  // namespace

Hembrak::Hembrak() {
  name = "Hembrak";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "A trio of shielded fighters that soak up blows before trading them back.";
  codename = "Hembrak";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 65);
  stats.Set(Stats::Damage, 65);
  // Damage over hit speed, rounded down: 65 / 1.2 = 54.2 gives 54. The rows follow the same rule,
  // so a new Damage or HitSpeed calls for new DPS values.
  stats.Set(Stats::DPS, 54);
  stats.Set(Stats::ShieldHitpoints, 150);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
