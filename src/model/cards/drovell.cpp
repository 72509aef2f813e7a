#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::DPS, Stats::KeskarnDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][2] = {
    {38, 152},  // level 2
    {42, 168},  // level 3
    {46, 184},  // level 4
    {51, 204},  // level 5
    {56, 224},  // level 6
    {61, 244},  // level 7
    {67, 268},  // level 8
    {74, 296},  // level 9
    {81, 324},  // level 10
    {89, 356},  // level 11
};

}  // namespace

Drovell::Drovell() {
  name = "Drovell";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 3;
  desc = "A howling squall that batters ground troops for as long as it blows.";
  codename = "Drovell";
  characs.Set(Characs::Radius, "3.5");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::DPS, 35);
  stats.Set(Stats::KeskarnDamage, 140);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
