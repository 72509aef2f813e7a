/*
 * Builds a Legendary troop whose dash damage grows as a stat of its own, from level 1 values here
 * and a table for levels 2 to 5.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The fourth key pairs with the last table column, so adding or removing a key means changing the
// width of kLevels too.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::DashDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][4] = {
    {858, 176, 176, 352},
    {943, 193, 193, 387},
    {1037, 212, 212, 425},
    {1138, 233, 233, 467},
};

}  // namespace

Felnox::Felnox() {
  name = "Felnox";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "A nimble striker that dashes from foe to foe.";
  codename = "Felnox";
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::DashRange, "4-6");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 780);
  stats.Set(Stats::Damage, 160);
  stats.Set(Stats::DPS, 160);
  // About twice Damage: 2 x 160 = 320 here. The table stores it separately because rounding
  // differs, as in level 3 with 387 against 2 x 193 = 386.
  stats.Set(Stats::DashDamage, 320);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
