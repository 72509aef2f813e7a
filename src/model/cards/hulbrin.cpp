/*
 * Builds a Legendary melee troop whose level 1 stats are set one by one, with full values for
 * levels 2 to 5 in a table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// Must name as many stats as a kLevels row has columns, in the same order.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {969, 209, 138},
    {1066, 229, 152},
    {1171, 252, 167},
    {1286, 277, 183},
};

}  // namespace

Hulbrin::Hulbrin() {
  name = "Hulbrin";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A steady melee fighter that holds the line against ground troops.";
  codename = "Hulbrin";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 881);
  stats.Set(Stats::Damage, 190);
  // Comes from Damage and the hit speed, 190 / 1.5 = 126.7 cut to 126. It is stored as a number,
  // so editing Damage or HitSpeed does not update it.
  stats.Set(Stats::DPS, 126);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
