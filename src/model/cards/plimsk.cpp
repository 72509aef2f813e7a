#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][1] = {
    {638},   // level 2
    {701},   // level 3
    {771},   // level 4
    {846},   // level 5
    {928},   // level 6
    {1020},  // level 7
    {1119},  // level 8
    {1229},  // level 9
    {1351},  // level 10
    {1484},  // level 11
};

}  // namespace

Plimsk::Plimsk() {
  name = "Plimsk";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 6;
  desc = "A humming contraption that works away quietly for as long as it stands.";
  codename = "Plimsk";
  characs.Set(Characs::ProductionSpeed, "8.5 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "1 min 10 sec");
  stats.Set(Stats::HP, 580);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
