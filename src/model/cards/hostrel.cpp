/*
 * Builds a Legendary long-range troop from level 1 stats and a table for levels 2 to 5.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DPS stands before AreaDamage here, so the smaller number in the middle of each row is the
// per-second one.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::DPS, Stats::AreaDamage};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {237, 51, 154},
    {261, 56, 169},
    {287, 62, 186},
    {315, 68, 204},
};

}  // namespace

Hostrel::Hostrel() {
  name = "Hostrel";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "A patient marksman who hits from very far away, in the air and on the ground.";
  codename = "Hostrel";
  characs.Set(Characs::HitSpeed, "3 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "9");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 216);
  // AreaDamage spread over the 3 second hit speed, rounded down: 140 / 3 = 46.7 gives 46, and 154
  // / 3 = 51.3 gives 51 at level 2.
  stats.Set(Stats::DPS, 46);
  stats.Set(Stats::AreaDamage, 140);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
