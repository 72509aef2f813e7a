/*
 * Builds a Legendary troop: the constructor sets its text traits and its four level 1 stats, then
 * hands SetLevels the four rows that hold the same stats for levels 2 to 5.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 4> kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::KeskarnDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][4] = {
    {1100, 176, 146, 71},
    {1210, 193, 160, 78},
    {1330, 212, 176, 85},
    {1460, 233, 194, 94},
};

}  // namespace

Quenmor::Quenmor() {
  name = "Quenmor";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "A hardy fighter whose blows chip away even at a keskarn.";
  codename = "Quenmor";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1000);
  stats.Set(Stats::Damage, 160);
  // Damage divided by the hit speed with the fraction dropped: 160 / 1.2 is 133.3, kept as 133.
  // The table rows follow suit, as in 176 and 146.
  stats.Set(Stats::DPS, 133);
  stats.Set(Stats::KeskarnDamage, 64);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
