/*
 * Builds an Epic troop card that also describes the two smaller units it leaves behind. The
 * constructor sets the traits and level 1 stats of both, the smaller ones under the Stonnik keys.
 * A single table then supplies all eight stats for levels 2 to 8.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Hitpoints come before damage in the Stonnik group here, while Stats declares them the other way
// round. The table columns follow this list, not the enumeration.
constexpr std::array<Stats, 8> kKeys{Stats::HP,
                                     Stats::Damage,
                                     Stats::DPS,
                                     Stats::DeathDamage,
                                     Stats::StonnikHitpoints,
                                     Stats::StonnikDamage,
                                     Stats::StonnikDamagePerSecond,
                                     Stats::StonnikDeathDamage};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][8] = {
    {3520, 214, 85, 214, 715, 44, 17, 44},   {3872, 235, 94, 235, 786, 48, 19, 48},
    {4256, 259, 103, 259, 864, 53, 21, 53},  {4672, 284, 113, 284, 949, 58, 23, 58},
    {5120, 312, 124, 312, 1040, 64, 25, 64}, {5632, 343, 137, 343, 1144, 70, 28, 70},
    {6176, 376, 150, 376, 1254, 77, 30, 77},
};

}  // namespace

Sipplet::Sipplet() {
  name = "Sipplet";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 8;
  desc = "A slow stone colossus that marches on buildings and splits into two stonnik when it breaks.";
  codename = "Sipplet";
  characs.Set(Characs::HitSpeed, "2.5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "3 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  characs.Set(Characs::StonnikHitSpeed, "2.5 sec");
  characs.Set(Characs::StonnikSpeed, "Slow(45)");
  characs.Set(Characs::StonnikRange, "Melee");
  characs.Set(Characs::StonnikTarget, "Buildings");
  characs.Set(Characs::StonnikCount, "x2");
  characs.Set(Characs::StonnikTransport, "Ground");
  stats.Set(Stats::HP, 3200);
  stats.Set(Stats::Damage, 195);
  stats.Set(Stats::DPS, 78);
  // Equal to Damage at each level, so a change to one column of the table calls for the same
  // change in the other.
  stats.Set(Stats::DeathDamage, 195);
  stats.Set(Stats::StonnikHitpoints, 650);
  stats.Set(Stats::StonnikDamage, 40);
  // 40 damage every 2.5 sec gives 16 exactly; at level 2 the result is 17.6 and the table keeps
  // 17.
  stats.Set(Stats::StonnikDamagePerSecond, 16);
  stats.Set(Stats::StonnikDeathDamage, 40);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
