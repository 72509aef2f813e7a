/*
 * Defines an Epic troop by its level 1 values and a table for the seven steps up to level 8. The
 * constructor hands the table to Card, whose Upgrade copies one row into the stats at each step.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::ChargeDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {1210, 269, 179, 539}, {1331, 296, 197, 592}, {1463, 325, 216, 651}, {1606, 357, 238, 715},
    {1760, 392, 261, 784}, {1936, 431, 287, 862}, {2123, 472, 314, 945},
};

}  // namespace

Bolvrin::Bolvrin() {
  name = "Bolvrin";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A heavy charger that builds up speed and slams into its first target.";
  codename = "Bolvrin";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1100);
  stats.Set(Stats::Damage, 245);
  stats.Set(Stats::DPS, 163);
  stats.Set(Stats::ChargeDamage, 490);
  // Card keeps only views of both arrays, so they need static storage; arrays local to this
  // constructor would dangle once it returned.
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
