/*
 * Builds an Epic troop from its level 1 stats and passes SetLevels a table with the values for
 * levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// This order gives the table columns their meaning. All cells are plain integers, so a swapped
// column would still compile.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {653, 396, 186}, {718, 435, 207},  {790, 477, 225},  {867, 525, 249},
    {950, 576, 273}, {1045, 633, 300}, {4200, 693, 330},
};

}  // namespace

Falquin::Falquin() {
  name = "Falquin";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A fierce fighter that strikes at anything in reach, on the ground or in the air.";
  codename = "Falquin";
  characs.Set(Characs::HitSpeed, "2.1 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::Range, "3.5");
  characs.Set(Characs::Target, "Air & Ground");
  // Level 1 lives here and not in the table, whose first row is level 2: HP goes from 594 to 653,
  // about a tenth more.
  stats.Set(Stats::HP, 594);
  stats.Set(Stats::Damage, 260);
  stats.Set(Stats::DPS, 171);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
