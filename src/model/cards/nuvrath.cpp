/*
 * Sets up a shielded group card with its level 1 stats and registers a table for levels 2 to 13.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The shield stands second here, ahead of damage, and the rows depend on that order. The array's
// size is deduced from this list, so a new key also needs a new column in kLevels.
constexpr std::array kKeys{Stats::HP, Stats::ShieldHitpoints, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][4] = {
    {228, 103, 52, 40},    // level 2
    {251, 113, 58, 44},    // level 3
    {276, 125, 64, 49},    // level 4
    {303, 137, 70, 54},    // level 5
    {332, 150, 76, 59},    // level 6
    {366, 165, 84, 65},    // level 7
    {401, 181, 92, 71},    // level 8
    {440, 199, 101, 77},   // level 9
    {484, 219, 112, 86},   // level 10
    {532, 240, 123, 94},   // level 11
    {584, 264, 134, 103},  // level 12
    {642, 290, 148, 114},  // level 13
};

}  // namespace

Nuvrath::Nuvrath() {
  name = "Nuvrath";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 7;
  desc = "Six shield-bearers with long spears. Break their shields and they fight on regardless.";
  codename = "Nuvrath";
  characs.Set(Characs::HitSpeed, "1.3 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee: Long");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x6");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 208);
  stats.Set(Stats::ShieldHitpoints, 94);
  stats.Set(Stats::Damage, 48);
  // Close to damage over hit speed, but no single rounding rule gives the whole column: 58 / 1.3 =
  // 44.6 is kept as 44, while 70 / 1.3 = 53.8 is kept as 54. Treat it as data, not as a formula.
  stats.Set(Stats::DPS, 37);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
