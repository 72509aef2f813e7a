#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][1] = {
    {627},   // level 2
    {689},   // level 3
    {758},   // level 4
    {832},   // level 5
    {912},   // level 6
    {1003},  // level 7
    {1100},  // level 8
    {1208},  // level 9
    {1328},  // level 10
    {1459},  // level 11
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::SarpenthLevel}};

}  // namespace

Trevask::Trevask() {
  name = "Trevask";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 4;
  desc = "A smoky lodge that keeps sending fresh runners into the field until it crumbles.";
  codename = "Trevask";
  characs.Set(Characs::SpawnSpeed, "10 sec");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "50 sec");
  stats.Set(Stats::HP, 570);
  stats.Set(Stats::SarpenthLevel, 3);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
