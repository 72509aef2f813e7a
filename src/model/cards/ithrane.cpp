#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 2> kKeys{Stats::DPS, Stats::KeskarnDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][2] = {
    {62, 25}, {68, 28}, {75, 30}, {83, 34}, {91, 37}, {100, 40}, {110, 44},
};

}  // namespace

Ithrane::Ithrane() {
  name = "Ithrane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 4;
  desc = "A lingering cloud that eats away at everything inside it for several seconds.";
  codename = "Ithrane";
  characs.Set(Characs::Radius, "3.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Duration, "8 sec");
  stats.Set(Stats::DPS, 57);
  stats.Set(Stats::KeskarnDamage, 23);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
