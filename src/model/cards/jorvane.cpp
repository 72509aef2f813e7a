/*
 * Builds an Epic troop with slow, heavy area shots and a table of its stats for levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Here the area value comes before DPS, so each row reads health, damage per shot, damage per
// second.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {1320, 198, 79},  {1452, 217, 86},  {1596, 239, 95},  {1752, 262, 104},
    {1920, 288, 115}, {2112, 316, 126}, {2316, 347, 138},
};

}  // namespace

Jorvane::Jorvane() {
  name = "Jorvane";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A slow launcher that lobs heavy shots onto clusters of ground troops.";
  codename = "Jorvane";
  characs.Set(Characs::HitSpeed, "2.5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1200);
  stats.Set(Stats::AreaDamage, 180);
  // AreaDamage over the 2.5 second hit speed: 180 / 2.5 = 72 exactly. Table rows drop the
  // fraction, as in 217 / 2.5 = 86.8 stored as 86.
  stats.Set(Stats::DPS, 72);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
