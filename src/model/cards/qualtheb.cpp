#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {880, 132, 66},    // level 2
    {968, 145, 72},    // level 3
    {1064, 159, 79},   // level 4
    {1168, 175, 87},   // level 5
    {1280, 192, 96},   // level 6
    {1408, 211, 105},  // level 7
    {1544, 231, 115},  // level 8
    {1696, 254, 127},  // level 9
    {1864, 279, 139},  // level 10
    {2048, 307, 153},  // level 11
};

}  // namespace

Qualtheb::Qualtheb() {
  name = "Qualtheb";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "A slow, stubborn brute that ignores the fighting and heads for the nearest wall.";
  codename = "Qualtheb";
  characs.Set(Characs::HitSpeed, "2 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "0.75");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 800);
  stats.Set(Stats::Damage, 120);
  stats.Set(Stats::DPS, 60);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
