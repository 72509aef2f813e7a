/*
 * Builds a card that carries two sets of stats, its own and those of the grunmoss, both raised by
 * the same level table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The first three keys are the card's own and the last three the grunmoss's; a key moved here must
// take its column in kLevels with it.
constexpr std::array<Stats, 6> kKeys{Stats::HP,
                                     Stats::Damage,
                                     Stats::DPS,
                                     Stats::GrunmossHitpoints,
                                     Stats::GrunmossDamage,
                                     Stats::GrunmossDamagePerSecond};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][6] = {
    {616, 121, 110, 572, 48, 40},
    {677, 133, 120, 629, 53, 44},
    {744, 146, 132, 691, 58, 48},
    {817, 160, 145, 759, 64, 53},
};

}  // namespace

Zorbane::Zorbane() {
  name = "Zorbane";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A ranged fighter that brings a grunmoss into the fight beside it.";
  codename = "Zorbane";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 560);
  stats.Set(Stats::Damage, 110);
  // Damage over the hit speed, cut to a whole number: 110 / 1.1 = 100, and 133 / 1.1 gives 120 at
  // level 3. The grunmoss's 44 and 36 do not follow from this 1.1 sec.
  stats.Set(Stats::DPS, 100);
  stats.Set(Stats::GrunmossHitpoints, 520);
  stats.Set(Stats::GrunmossDamage, 44);
  stats.Set(Stats::GrunmossDamagePerSecond, 36);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
