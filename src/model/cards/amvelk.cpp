/*
 * Defines the Amvelk card: the constructor sets its descriptive fields and four starting stats,
 * then passes SetLevels the rows for levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Names the columns of kLevels from left to right, so a new stat needs an entry here and a value
// in every row.
constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::ReflectedDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][4] = {
    {2970, 132, 62, 132}, {3267, 145, 69, 145},  {3591, 159, 75, 159},  {3942, 175, 83, 175},
    {4320, 192, 91, 192}, {4752, 211, 100, 211}, {5211, 231, 110, 231},
};

}  // namespace

Amvelk::Amvelk() {
  name = "Amvelk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 8;
  desc = "A slow armoured giant that heads for buildings and turns part of every blow back on the attacker.";
  codename = "Amvelk";
  characs.Set(Characs::HitSpeed, "2.1 sec");
  characs.Set(Characs::StunDuration, "0.5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::Range, "Medium");
  characs.Set(Characs::Target, "Buildings");
  stats.Set(Stats::HP, 2700);
  stats.Set(Stats::Damage, 120);
  stats.Set(Stats::DPS, 57);
  // Equal to Damage at level 1 and in every table row, so keeping the two in step means editing
  // both.
  stats.Set(Stats::ReflectedDamage, 120);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
