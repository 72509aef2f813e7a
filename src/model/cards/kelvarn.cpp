#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {319, 89, 89},    // level 2
    {350, 98, 98},    // level 3
    {385, 107, 107},  // level 4
    {423, 118, 118},  // level 5
    {464, 129, 129},  // level 6
    {510, 142, 142},  // level 7
    {559, 156, 156},  // level 8
    {614, 171, 171},  // level 9
    {675, 188, 188},  // level 10
    {742, 207, 207},  // level 11
};

}  // namespace

Kelvarn::Kelvarn() {
  name = "Kelvarn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A swift winged scout that harries its foes from above with a steady hail of darts.";
  codename = "Kelvarn";
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "6");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 290);
  stats.Set(Stats::Damage, 81);
  stats.Set(Stats::DPS, 81);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
