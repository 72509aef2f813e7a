#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::AreaDamage, Stats::KeskarnDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][2] = {
    {770, 308},   // level 2
    {847, 339},   // level 3
    {931, 373},   // level 4
    {1022, 409},  // level 5
    {1120, 448},  // level 6
    {1232, 493},  // level 7
    {1351, 541},  // level 8
    {1484, 594},  // level 9
    {1631, 653},  // level 10
    {1792, 717},  // level 11
};

}  // namespace

Fennoch::Fennoch() {
  name = "Fennoch";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 6;
  desc = "A burst of searing heat that leaves little standing in a tight circle.";
  codename = "Fennoch";
  characs.Set(Characs::Radius, "2");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::AreaDamage, 700);
  stats.Set(Stats::KeskarnDamage, 280);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
