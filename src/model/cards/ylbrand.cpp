#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][1] = {
    {1100},  // level 2
    {1100},  // level 3
    {1210},  // level 4
    {1331},  // level 5
    {1463},  // level 6
    {1606},  // level 7
    {1760},  // level 8
    {2332},  // level 9
    {2563},  // level 10
    {2816},  // level 11
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::GwillowLevel}};

}  // namespace

Ylbrand::Ylbrand() {
  name = "Ylbrand";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 7;
  desc = "A fortified hall that sends a band of fighters into the field at long intervals.";
  codename = "Ylbrand";
  characs.Set(Characs::SpawnSpeed, "14 sec");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "1 min");
  stats.Set(Stats::HP, 1100);
  stats.Set(Stats::GwillowLevel, 3);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
