/*
 * Builds a card from its fixed texts, its level 1 stats and a table that supplies the same three
 * stats for the later levels.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Reordering these keys means reordering the columns of kLevels too.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {2860, 561, 311}, {3146, 617, 342}, {3458, 678, 376}, {3796, 744, 413},
    {4160, 816, 453}, {4576, 897, 498}, {5018, 984, 546},
};

}  // namespace

Zarnith::Zarnith() {
  name = "Zarnith";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 7;
  desc = "A towering brute that plods forward and flattens whatever stands in front of it.";
  codename = "Zarnith";
  characs.Set(Characs::HitSpeed, "1.8 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 2600);
  // DPS is a literal, not computed from the hit speed text, so change them together: 510 / 1.8
  // gives 283, and 561 / 1.8 gives 311 in the level 2 row.
  stats.Set(Stats::Damage, 510);
  stats.Set(Stats::DPS, 283);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
