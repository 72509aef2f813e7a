/*
 * Defines the Tulvane card by giving its level 1 values in the constructor and leaving later
 * levels to a table passed to SetLevels.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Column order matters: swapping two keys still compiles but files numbers under the wrong stat.
constexpr std::array<Stats, 4> kKeys{Stats::AreaDamage, Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {154, 461, 132, 94},  {169, 505, 144, 102}, {186, 555, 159, 113}, {204, 610, 174, 124},
    {224, 670, 192, 137}, {246, 736, 210, 150}, {270, 809, 231, 165},
};

}  // namespace

Tulvane::Tulvane() {
  name = "Tulvane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 2;
  desc = "A conjured sentinel that strikes the ground around it and fights on for a short while before it fades.";
  codename = "Tulvane";
  characs.Set(Characs::HitSpeed, "1.4 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::AreaDamage, 140);
  stats.Set(Stats::HP, 419);
  stats.Set(Stats::Damage, 120);
  // DPS is Damage over HitSpeed with the fraction dropped: 120 / 1.4 = 85.7, kept as 85.
  stats.Set(Stats::DPS, 85);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
