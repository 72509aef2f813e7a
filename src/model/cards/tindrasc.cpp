/*
 * Builds a Rare troop: the constructor sets its traits and four level 1 stats, then hands
 * SetLevels ten rows for levels 2 to 11.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// DeathDamage has its own column although it repeats Damage in each row, so both need editing when
// the damage changes.
constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::DeathDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][4] = {
    {654, 44, 17, 44},     // level 2
    {719, 48, 19, 48},     // level 3
    {791, 53, 21, 53},     // level 4
    {868, 58, 23, 58},     // level 5
    {952, 64, 25, 64},     // level 6
    {1047, 70, 28, 70},    // level 7
    {1148, 77, 30, 77},    // level 8
    {1261, 84, 33, 84},    // level 9
    {1386, 93, 37, 93},    // level 10
    {1523, 102, 40, 102},  // level 11
};

}  // namespace

Tindrasc::Tindrasc() {
  name = "Tindrasc";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 2;
  desc = "A slow, thick-skinned wanderer that trudges to a tower and bursts when it falls.";
  codename = "Tindrasc";
  characs.Set(Characs::HitSpeed, "2.5 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 595);
  stats.Set(Stats::Damage, 40);
  // 40 / 2.5 is exactly 16. Where the division leaves a fraction the table drops it: 44 / 2.5 is
  // 17.6, listed as 17.
  stats.Set(Stats::DPS, 16);
  stats.Set(Stats::DeathDamage, 40);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
