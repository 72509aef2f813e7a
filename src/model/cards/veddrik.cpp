#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][1] = {
    {264},  // level 2
    {290},  // level 3
    {319},  // level 4
    {350},  // level 5
    {384},  // level 6
    {422},  // level 7
    {462},  // level 8
    {508},  // level 9
    {558},  // level 10
    {614},  // level 11
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::LurvashLevel}};

}  // namespace

Veddrik::Veddrik() {
  name = "Veddrik";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 3;
  desc = "A weathered shrine that calls up a fresh skirmisher every few seconds.";
  codename = "Veddrik";
  characs.Set(Characs::SpawnSpeed, "2.9 sec");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "40 sec");
  stats.Set(Stats::HP, 240);
  stats.Set(Stats::LurvashLevel, 3);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
