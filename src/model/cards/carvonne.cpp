/*
 * Sets up an Epic troop whose three numeric stats share one value at each level, from 51 at level
 * 1 to 98 at level 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {56, 56, 56}, {61, 61, 61}, {67, 67, 67}, {74, 74, 74}, {81, 81, 81}, {89, 89, 89}, {98, 98, 98},
};

}  // namespace

Carvonne::Carvonne() {
  name = "Carvonne";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "Fourteen tiny fighters that swarm a single target and take it apart in moments.";
  codename = "Carvonne";
  // This is text, and DPS is not worked out from it: 51 damage at one hit per second gives the 51
  // set below, so a change to one calls for a change to the other.
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x14");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 51);
  stats.Set(Stats::Damage, 51);
  stats.Set(Stats::DPS, 51);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
