#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::HealingPerSecond};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {119, 57, 228},   // level 2
    {131, 62, 251},   // level 3
    {144, 69, 276},   // level 4
    {159, 75, 303},   // level 5
    {174, 83, 332},   // level 6
    {191, 91, 366},   // level 7
    {210, 100, 401},  // level 8
    {231, 110, 441},  // level 9
    {253, 121, 484},  // level 10
    {279, 133, 532},  // level 11
};

}  // namespace

Rindvar::Rindvar() {
  name = "Rindvar";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 1;
  desc = "A small spell of renewal that stings its foes and mends its friends.";
  codename = "Rindvar";
  characs.Set(Characs::Range, "2.5");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::HP, 109);
  stats.Set(Stats::AreaDamage, 52);
  stats.Set(Stats::HealingPerSecond, 208);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
