#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {434, 161, 107},   // level 2
    {477, 177, 118},   // level 3
    {525, 195, 130},   // level 4
    {576, 214, 142},   // level 5
    {632, 235, 156},   // level 6
    {695, 258, 172},   // level 7
    {762, 283, 188},   // level 8
    {837, 311, 207},   // level 9
    {920, 342, 228},   // level 10
    {1011, 376, 250},  // level 11
};

}  // namespace

Ivrosk::Ivrosk() {
  name = "Ivrosk";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "A winged hunter that circles above the fray and strikes at anything within reach.";
  codename = "Ivrosk";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 395);
  stats.Set(Stats::Damage, 147);
  stats.Set(Stats::DPS, 98);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
