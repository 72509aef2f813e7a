/*
 * Describes a slow card that targets buildings: the constructor stores the level 1 figures, and
 * the table supplies those of levels 2 to 11.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {2090, 132, 88},   // level 2
    {2299, 145, 96},   // level 3
    {2527, 159, 106},  // level 4
    {2774, 175, 116},  // level 5
    {3040, 192, 128},  // level 6
    {3344, 211, 140},  // level 7
    {3667, 231, 154},  // level 8
    {4028, 254, 169},  // level 9
    {4427, 279, 186},  // level 10
    {4864, 307, 204},  // level 11
};

}  // namespace

Nivelth::Nivelth() {
  name = "Nivelth";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "A walking mountain of stone that cares only for towers. Arrows bounce off it like rain.";
  codename = "Nivelth";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Stats are listed in the order they are first added, so moving these calls changes the display
  // order.
  stats.Set(Stats::HP, 1900);
  stats.Set(Stats::Damage, 120);
  // Damage over the 1.5 second hit speed, fraction dropped. At level 3 that is 145 / 1.5 = 96.67,
  // kept as 96.
  stats.Set(Stats::DPS, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
