/*
 * Defines the Vemdral card, whose table ends at level 5, with the level 1 stats set in the
 * constructor.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DPS sits before AreaDamage, so the larger number comes last in each row.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::DPS, Stats::AreaDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {1320, 286, 1430},
    {1452, 314, 1573},
    {1596, 345, 1729},
    {1752, 379, 1898},
};

}  // namespace

Vemdral::Vemdral() {
  name = "Vemdral";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 6;
  desc = "A slow siege beast whose rare, crushing shots flatten whole groups.";
  codename = "Vemdral";
  characs.Set(Characs::HitSpeed, "5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "4.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1200);
  // One shot every 5 seconds gives 1300 / 5 = 260; level 3 has 1573 / 5 = 314.6, stored as 314.
  stats.Set(Stats::DPS, 260);
  stats.Set(Stats::AreaDamage, 1300);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
