/*
 * Sets up a ranged card with a shield as large as its hit points, then registers the values both
 * take at levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Columns are matched to stats by position alone, so swapping two keys still compiles but puts
// numbers under the wrong stat.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::ShieldHitpoints};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {576, 168, 140, 576}, {634, 185, 154, 634}, {696, 203, 169, 696},   {765, 223, 185, 765},
    {838, 244, 203, 838}, {922, 269, 224, 922}, {1011, 295, 245, 1011},
};

}  // namespace

Lomrick::Lomrick() {
  name = "Lomrick";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A swift ranged rider behind a sturdy shield; break the shield before it wears you down.";
  codename = "Lomrick";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 524);
  stats.Set(Stats::Damage, 153);
  stats.Set(Stats::DPS, 127);
  // Equal to HP here and in each table row, such as 576 and 576 at level 2, so change the two
  // together.
  stats.Set(Stats::ShieldHitpoints, 524);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
