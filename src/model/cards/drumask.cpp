/*
 * Gives a Legendary troop its first-level values and the four table rows that take it to level 5,
 * the maximum for its rarity.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DPS comes before area damage, and the rows must keep to that: in {731, 46, 69}, 69 is the damage
// of one hit and 46 is that hit spread over 1.5 seconds.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::DPS, Stats::AreaDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {731, 46, 69},
    {804, 50, 76},
    {884, 55, 83},
    {970, 60, 91},
};

}  // namespace

Drumask::Drumask() {
  name = "Drumask";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "A chanter whose waves of sound roll over everything in their path.";
  codename = "Drumask";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 665);
  stats.Set(Stats::DPS, 42);
  stats.Set(Stats::AreaDamage, 63);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
