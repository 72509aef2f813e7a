#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {880, 165, 110},   // level 2
    {968, 181, 120},   // level 3
    {1064, 199, 132},  // level 4
    {1168, 219, 146},  // level 5
    {1280, 240, 160},  // level 6
    {1408, 264, 176},  // level 7
    {1544, 289, 192},  // level 8
    {1696, 318, 212},  // level 9
    {1864, 349, 232},  // level 10
    {2048, 384, 256},  // level 11
};

}  // namespace

Yorrun::Yorrun() {
  name = "Yorrun";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A reckless charger who ignores every foe and heads straight for the nearest tower.";
  codename = "Yorrun";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 800);
  stats.Set(Stats::Damage, 150);
  stats.Set(Stats::DPS, 100);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
