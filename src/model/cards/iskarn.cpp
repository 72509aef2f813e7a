/*
 * Builds a Legendary ranged troop that deals area damage, with level 1 stats set here and levels 2
 * to 5 taken from a table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// AreaDamage takes the place that Damage has in many other kinds, so the constructor must set this
// same key for level 1.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {539, 122, 110},
    {592, 134, 121},
    {651, 147, 133},
    {715, 162, 147},
};

}  // namespace

Iskarn::Iskarn() {
  name = "Iskarn";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A ranged sorcerer whose bolts splash across tight groups in the air and on the ground.";
  codename = "Iskarn";
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "7");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Level 1 values, which the first table row raises by about a tenth: 490 to 539, 111 to 122 and
  // 100 to 110.
  stats.Set(Stats::HP, 490);
  stats.Set(Stats::AreaDamage, 111);
  stats.Set(Stats::DPS, 100);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
