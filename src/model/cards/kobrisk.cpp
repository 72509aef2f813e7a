/*
 * Builds a melee card with its level 1 values and hands over a table of the stats for levels 2 to
 * 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {2164, 121, 71},  {2380, 133, 78},  {2616, 146, 85},  {2871, 160, 94},
    {3147, 176, 103}, {3461, 193, 113}, {3796, 212, 124},
};

}  // namespace

Kobrisk::Kobrisk() {
  name = "Kobrisk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 6;
  desc = "A long-armed brawler that reaches past the front line.";
  codename = "Kobrisk";
  characs.Set(Characs::HitSpeed, "1.7 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee: Medium");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1967);
  stats.Set(Stats::Damage, 110);
  // Equals damage over hit speed with the fraction dropped: 110 / 1.7 is 64.7, kept as 64. The
  // table rows follow the same rule, so a change to damage or hit speed means working out this
  // column again.
  stats.Set(Stats::DPS, 64);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
