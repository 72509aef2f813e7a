#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::ChargeDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {473, 154, 308},   // level 2
    {520, 169, 338},   // level 3
    {571, 186, 372},   // level 4
    {627, 204, 408},   // level 5
    {688, 224, 448},   // level 6
    {756, 246, 492},   // level 7
    {829, 270, 540},   // level 8
    {911, 296, 592},   // level 9
    {1001, 326, 652},  // level 10
    {1100, 358, 716},  // level 11
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::GwillowLevel}};

}  // namespace

Morquel::Morquel() {
  name = "Morquel";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A heavy charger that gathers speed on its way to a building and hits hardest with its opening blow.";
  codename = "Morquel";
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 430);
  stats.Set(Stats::Damage, 140);
  stats.Set(Stats::ChargeDamage, 280);
  stats.Set(Stats::GwillowLevel, 3);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
