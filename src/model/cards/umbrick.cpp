#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {968, 132, 88},    // level 2
    {1064, 145, 96},   // level 3
    {1170, 159, 106},  // level 4
    {1284, 175, 116},  // level 5
    {1408, 192, 128},  // level 6
    {1548, 211, 140},  // level 7
    {1698, 231, 154},  // level 8
    {1865, 254, 169},  // level 9
    {2050, 279, 186},  // level 10
    {2252, 307, 204},  // level 11
};

}  // namespace

Umbrick::Umbrick() {
  name = "Umbrick";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A towering brawler whose wide swings catch everyone around him.";
  codename = "Umbrick";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 880);
  stats.Set(Stats::AreaDamage, 120);
  stats.Set(Stats::DPS, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
