/*
 * Builds a Rare melee troop and hands SetLevels ten rows, which carry it from level 2 to level 11.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The array size is deduced from this list, so an added key changes it silently, while the column
// count of kLevels is written out and must be changed by hand.
constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {500, 165, 150},   // level 2
    {550, 181, 164},   // level 3
    {605, 199, 180},   // level 4
    {664, 219, 199},   // level 5
    {728, 240, 218},   // level 6
    {800, 264, 240},   // level 7
    {878, 289, 262},   // level 8
    {964, 318, 289},   // level 9
    {1060, 349, 317},  // level 10
    {1164, 384, 349},  // level 11
};

}  // namespace

Jelvorn::Jelvorn() {
  name = "Jelvorn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A lone raider who takes the long way round: slow to arrive, hard-hitting once there.";
  codename = "Jelvorn";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "VeryFast(120)");
  characs.Set(Characs::DeployTime, "20 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 455);
  stats.Set(Stats::Damage, 150);
  // Damage divided by the hit speed, rounded down: 150 / 1.1 = 136.4 gives 136. The table keeps to
  // this as well, with 181 / 1.1 = 164.5 stored as 164 at level 3.
  stats.Set(Stats::DPS, 136);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
