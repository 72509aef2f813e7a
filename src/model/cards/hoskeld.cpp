/*
 * Builds an Epic spell with two damage figures that rise together over levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The second column is tied to the first: KeskarnDamage is 40% of Damage, rounded up. At level 3,
// 786 x 0.4 = 314.4 gives 315.
constexpr std::array<Stats, 2> kKeys{Stats::Damage, Stats::KeskarnDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][2] = {
    {715, 286}, {786, 315}, {864, 346}, {949, 380}, {1040, 416}, {1144, 458}, {1254, 502},
};

}  // namespace

Hoskeld::Hoskeld() {
  name = "Hoskeld";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 6;
  desc = "Calls down three jolts in quick succession, each stunning what it hits.";
  codename = "Hoskeld";
  characs.Set(Characs::Duration, "1.5 sec");
  characs.Set(Characs::Radius, "3.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::StunDuration, "0.5 sec");
  characs.Set(Characs::Count, "x3");
  stats.Set(Stats::Damage, 650);
  // The same 40% holds at level 1, 650 x 0.4 = 260, so change both figures together.
  stats.Set(Stats::KeskarnDamage, 260);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
