#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::AreaDamage, Stats::HP, Stats::ShieldHitpoints, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][5] = {
    {188, 228, 103, 52, 40},    // level 2
    {206, 251, 113, 58, 44},    // level 3
    {227, 276, 125, 64, 49},    // level 4
    {249, 303, 137, 70, 54},    // level 5
    {273, 332, 150, 76, 59},    // level 6
    {300, 366, 165, 84, 65},    // level 7
    {330, 401, 181, 92, 71},    // level 8
    {362, 440, 199, 101, 77},   // level 9
    {398, 484, 219, 112, 86},   // level 10
    {437, 532, 240, 123, 94},   // level 11
    {480, 584, 264, 134, 103},  // level 12
    {528, 642, 290, 148, 114},  // level 13
};

}  // namespace

Urvedd::Urvedd() {
  name = "Urvedd";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 3;
  desc = "A summoning sigil that calls a band of shielded spear-bearers to the spot where it lands.";
  codename = "Urvedd";
  characs.Set(Characs::DeployTime, "3 sec");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::AreaDamage, 171);
  stats.Set(Stats::HP, 208);
  stats.Set(Stats::ShieldHitpoints, 94);
  stats.Set(Stats::Damage, 48);
  stats.Set(Stats::DPS, 37);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
