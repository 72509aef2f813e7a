#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {660, 119, 23},   // level 2
    {726, 131, 26},   // level 3
    {798, 145, 29},   // level 4
    {876, 158, 31},   // level 5
    {960, 173, 34},   // level 6
    {1056, 190, 38},  // level 7
    {1158, 208, 41},  // level 8
    {1272, 228, 45},  // level 9
    {1398, 251, 50},  // level 10
    {1536, 276, 55},  // level 11
    {1686, 303, 60},  // level 12
    {1954, 333, 66},  // level 13
};

}  // namespace

Stullik::Stullik() {
  name = "Stullik";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 4;
  desc = "A creaking siege engine that strikes far across the field but struggles with anything close by.";
  codename = "Stullik";
  characs.Set(Characs::HitSpeed, "5 sec");
  characs.Set(Characs::DeployTime, "4 sec");
  characs.Set(Characs::Lifetime, "30 sec");
  characs.Set(Characs::Range, "3-11");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::HP, 600);
  stats.Set(Stats::AreaDamage, 108);
  stats.Set(Stats::DPS, 21);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
