#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::KeskarnDamage, Stats::AreaDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {51, 126},   // level 2
    {56, 139},   // level 3
    {61, 152},   // level 4
    {67, 168},   // level 5
    {74, 184},   // level 6
    {81, 202},   // level 7
    {89, 221},   // level 8
    {98, 243},   // level 9
    {107, 268},  // level 10
    {118, 295},  // level 11
    {130, 323},  // level 12
    {142, 355},  // level 13
};

}  // namespace

Murrask::Murrask() {
  name = "Murrask";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 3;
  desc = "A rain of steel from above that falls across a wide patch of ground.";
  codename = "Murrask";
  characs.Set(Characs::Radius, "4");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::KeskarnDamage, 46);
  stats.Set(Stats::AreaDamage, 115);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
