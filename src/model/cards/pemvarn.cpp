/*
 * Sets up a card that deals area damage to buildings, with level 1 stats here and table values up
 * to level 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// With no DPS column, the hit speed text has no figure in the table that depends on it.
constexpr std::array<Stats, 2> kKeys{Stats::HP, Stats::AreaDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][2] = {
    {227, 364}, {250, 400}, {275, 440}, {302, 483}, {331, 529}, {364, 582}, {399, 638},
};

}  // namespace

Pemvarn::Pemvarn() {
  name = "Pemvarn";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "Two reckless runners that dash for the nearest building and blow up on arrival.";
  codename = "Pemvarn";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "VeryFast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x2");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 207);
  stats.Set(Stats::AreaDamage, 331);
  // Rows hold full values, not increments: level 2 replaces 207 and 331 with 227 and 364.
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
