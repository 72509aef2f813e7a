/*
 * Defines the Vaskolm card from level 1 values set in the constructor and a table that carries the
 * same four stats up to level 11.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The array size is deduced from this list, so a key added here needs a matching column in kLevels
// and a starting value in the constructor.
constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS, Stats::HealingPerSecond};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][4] = {
    {891, 77, 51, 16},     // level 2
    {980, 84, 56, 18},     // level 3
    {1077, 93, 62, 20},    // level 4
    {1182, 102, 68, 22},   // level 5
    {1296, 112, 74, 24},   // level 6
    {1425, 123, 82, 26},   // level 7
    {1563, 135, 90, 28},   // level 8
    {1717, 148, 98, 32},   // level 9
    {1887, 163, 108, 34},  // level 10
    {2073, 179, 119, 38},  // level 11
};

}  // namespace

Vaskolm::Vaskolm() {
  name = "Vaskolm";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A battle-scarred warden whose long spear keeps foes at bay while old wounds slowly close.";
  codename = "Vaskolm";
  // HitSpeed is only text, so changing it updates no number. DPS has to be edited by hand in the
  // constructor and each row: 70 / 1.5 gives 46.
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee:Long");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 810);
  stats.Set(Stats::Damage, 70);
  stats.Set(Stats::DPS, 46);
  stats.Set(Stats::HealingPerSecond, 14);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
