/*
 * Defines the Wendrath card, which carries stats for two units: the nest itself and the xyloth it
 * releases. The constructor sets both at level 1, and one table raises them together.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The first three columns belong to the nest and the last three to the xyloth.
constexpr std::array<Stats, 6> kKeys{Stats::WendrathHitpoints,   Stats::WendrathSpawnDamage,
                                     Stats::WendrathTowerDamage, Stats::XylothHitpoints,
                                     Stats::XylothDamage,        Stats::XylothDamagePerSecond};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][6] = {
    {990, 56, 17, 139, 82, 74},    {1089, 61, 18, 152, 90, 81},   {1197, 67, 21, 167, 99, 90},
    {1314, 74, 23, 184, 109, 99},  {1440, 81, 25, 202, 120, 109}, {1584, 89, 28, 222, 132, 120},
    {1737, 98, 30, 244, 145, 131},
};

}  // namespace

Wendrath::Wendrath() {
  name = "Wendrath";
  rarity = Rarity::Epic;
  type = CardType::Building;
  cost = 4;
  desc = "A short-lived nest that hurts whatever is near when it appears, then lets a xyloth loose.";
  codename = "Wendrath";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "9 sec");
  characs.Set(Characs::Range, "0.5 Melee");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::WendrathHitpoints, 900);
  stats.Set(Stats::WendrathSpawnDamage, 51);
  stats.Set(Stats::WendrathTowerDamage, 16);
  // These xyloth numbers are separate from the Xyloth card, which starts at 80 HP, so editing one
  // doesn't change the other.
  stats.Set(Stats::XylothHitpoints, 126);
  stats.Set(Stats::XylothDamage, 75);
  // Xyloth damage over HitSpeed: 75 / 1.1 = 68.2, kept as 68.
  stats.Set(Stats::XylothDamagePerSecond, 68);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
