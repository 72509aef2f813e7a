#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 2> kKeys{Stats::AreaDamage, Stats::KeskarnDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][2] = {
    {264, 106},
    {290, 116},
    {319, 128},
    {350, 140},
};

}  // namespace

Cindrel::Cindrel() {
  name = "Cindrel";
  rarity = Rarity::Legendary;
  type = CardType::Spell;
  cost = 2;
  desc = "A long rolling blast that sweeps a wide lane across the ground.";
  codename = "Cindrel";
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Width, "3.9");
  characs.Set(Characs::Range, "11.1");
  stats.Set(Stats::AreaDamage, 240);
  stats.Set(Stats::KeskarnDamage, 96);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
