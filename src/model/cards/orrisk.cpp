/*
 * Sets up a leaping card with three kinds of damage, and registers how they grow from level 2 to
 * level 5.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// There is no plain Damage key: DPS is worked out from AreaDamage and the 1.8 second hit speed, as
// in 264 / 1.8 = 146.67, kept as 146.
constexpr std::array<Stats, 5> kKeys{Stats::HP, Stats::AreaDamage, Stats::SpawnDamage, Stats::JumpDamage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][5] = {
    {3630, 264, 528, 528, 146},
    {3993, 290, 580, 580, 161},
    {4389, 319, 638, 638, 177},
    {4818, 350, 700, 700, 194},
};

}  // namespace

Orrisk::Orrisk() {
  name = "Orrisk";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 7;
  desc = "A massive leaper that crashes down among its foes and keeps pounding the ground.";
  codename = "Orrisk";
  characs.Set(Characs::HitSpeed, "1.8 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::JumpRange, "4-5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 3300);
  stats.Set(Stats::AreaDamage, 240);
  stats.Set(Stats::SpawnDamage, 480);
  // Spawn and jump damage are both twice the area damage, here 2 * 240 and at level 5 2 * 350 =
  // 700, so the three columns change together.
  stats.Set(Stats::JumpDamage, 480);
  stats.Set(Stats::DPS, 133);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
