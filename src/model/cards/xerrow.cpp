#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][1] = {
    {808},   // level 2
    {889},   // level 3
    {977},   // level 4
    {1073},  // level 5
    {1176},  // level 6
    {1293},  // level 7
    {1418},  // level 8
    {1558},  // level 9
    {1712},  // level 10
    {1881},  // level 11
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::ZunmarkLevel}};

}  // namespace

Xerrow::Xerrow() {
  name = "Xerrow";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 5;
  desc = "A ramshackle outpost that sends out a new pair of slingers at a steady pace.";
  codename = "Xerrow";
  characs.Set(Characs::SpawnSpeed, "4.9 sec");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "1 min");
  stats.Set(Stats::HP, 735);
  stats.Set(Stats::ZunmarkLevel, 3);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
