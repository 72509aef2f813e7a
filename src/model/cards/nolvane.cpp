#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 1> kKeys{Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][1] = {
    {48}, {53}, {58}, {64}, {70}, {77}, {84},
};

}  // namespace

Nolvane::Nolvane() {
  name = "Nolvane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "A short burst that scorches every troop caught in its wide circle.";
  codename = "Nolvane";
  characs.Set(Characs::Radius, "5.5");
  characs.Set(Characs::Duration, "2.5 sec");
  characs.Set(Characs::Target, "Troops");
  stats.Set(Stats::DPS, 44);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
