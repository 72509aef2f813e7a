/*
 * Builds a Common troop card that fields two kinds of unit, each with its own traits and stats.
 * The constructor stores both sets side by side at level 1, the second under the Zunmark keys. One
 * table then carries all six stats through levels 2 to 13.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The first three columns belong to the melee unit and the last three to the ranged one. A new key
// needs a value at the same position in each row, plus a level 1 value in the constructor.
constexpr std::array kKeys{
    Stats::HP, Stats::Damage, Stats::DPS, Stats::ZunmarkHitpoints, Stats::ZunmarkDamage, Stats::ZunmarkDamagePerSecond};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][6] = {
    {88, 55, 50, 57, 26, 20},      // level 2
    {96, 60, 54, 62, 29, 22},      // level 3
    {106, 66, 60, 69, 31, 23},     // level 4
    {116, 73, 66, 75, 35, 26},     // level 5
    {128, 80, 72, 83, 38, 29},     // level 6
    {140, 88, 80, 91, 42, 32},     // level 7
    {154, 96, 87, 100, 46, 35},    // level 8
    {169, 106, 96, 110, 50, 38},   // level 9
    {186, 116, 105, 121, 55, 42},  // level 10
    {204, 128, 116, 133, 61, 46},  // level 11
    {224, 140, 127, 146, 67, 51},  // level 12
    {247, 154, 140, 160, 74, 56},  // level 13
};

}  // namespace

Runnagh::Runnagh() {
  name = "Runnagh";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "A rowdy gang that brings its own archers along. The brawlers rush in while the slingers cover them.";
  codename = "Runnagh";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  // The plain keys already hold the melee unit's traits, so the ranged unit uses separate ones.
  characs.Set(Characs::ZunmarkHitSpeed, "1.3 sec");
  characs.Set(Characs::ZunmarkSpeed, "Very Fast(120)");
  characs.Set(Characs::ZunmarkRange, "5");
  characs.Set(Characs::ZunmarkTarget, "Air & Ground");
  characs.Set(Characs::ZunmarkCount, "x2");
  characs.Set(Characs::ZunmarkTransport, "Ground");
  stats.Set(Stats::HP, 80);
  stats.Set(Stats::Damage, 50);
  stats.Set(Stats::DPS, 45);
  stats.Set(Stats::ZunmarkHitpoints, 52);
  stats.Set(Stats::ZunmarkDamage, 24);
  // Follows the ranged unit's own 1.3 sec hit speed: 24 / 1.3 is 18.46, kept as 18.
  stats.Set(Stats::ZunmarkDamagePerSecond, 18);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
