#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {161, 140, 73},   // level 2
    {177, 154, 81},   // level 3
    {195, 170, 89},   // level 4
    {214, 186, 97},   // level 5
    {235, 204, 107},  // level 6
    {258, 225, 118},  // level 7
    {283, 247, 130},  // level 8
    {311, 271, 142},  // level 9
    {342, 298, 156},  // level 10
    {376, 327, 172},  // level 11
    {413, 359, 188},  // level 12
    {454, 395, 207},  // level 13
};

}  // namespace

Wembrin::Wembrin() {
  name = "Wembrin";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "A gleeful tinkerer whose crude contraptions scatter whole crowds.";
  codename = "Wembrin";
  characs.Set(Characs::HitSpeed, "1.9 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "4.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 147);
  stats.Set(Stats::AreaDamage, 128);
  stats.Set(Stats::DPS, 67);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
