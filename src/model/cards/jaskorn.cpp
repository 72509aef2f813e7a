#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {35, 35, 35},  // level 2
    {38, 38, 38},  // level 3
    {42, 42, 42},  // level 4
    {46, 46, 46},  // level 5
    {51, 51, 51},  // level 6
    {56, 56, 56},  // level 7
    {61, 61, 61},  // level 8
    {67, 67, 67},  // level 9
    {74, 74, 74},  // level 10
    {81, 81, 81},  // level 11
    {89, 89, 89},  // level 12
    {98, 98, 98},  // level 13
};

}  // namespace

Jaskorn::Jaskorn() {
  name = "Jaskorn";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc =
      "A buzzing swarm of four tiny winged biters. Each one is fragile, but together they chew through anything that "
      "stands still.";
  codename = "Jaskorn";
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x4");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 32);
  stats.Set(Stats::Damage, 32);
  stats.Set(Stats::DPS, 32);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
