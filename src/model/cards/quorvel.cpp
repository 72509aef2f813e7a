/*
 * Builds an Epic building: the constructor sets its traits and level 1 stats, then hands SetLevels
 * seven rows for levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {1100, 22, 88}, {1210, 24, 96}, {1330, 26, 104}, {1460, 29, 116}, {1600, 32, 128}, {1760, 35, 140}, {1930, 38, 152},
};

}  // namespace

Quorvel::Quorvel() {
  name = "Quorvel";
  rarity = Rarity::Epic;
  type = CardType::Building;
  cost = 6;
  desc = "A long-range emplacement that pelts ground targets from across the field.";
  codename = "Quorvel";
  characs.Set(Characs::HitSpeed, "2.5 sec");
  characs.Set(Characs::DeployTime, "4 sec");
  characs.Set(Characs::Lifetime, "40 sec");
  characs.Set(Characs::Range, "11.5");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::HP, 1000);
  stats.Set(Stats::Damage, 20);
  // Four times Damage, a ratio each table row keeps, as in 22 and 88 at level 2, so the two
  // columns have to change together.
  stats.Set(Stats::DPS, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
