/*
 * Defines the Ambrosk card: the constructor sets its descriptive fields and starting stats, then
 * passes SetLevels the values for the levels above.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The order is tied to the columns of kLevels. Reordering one without the other would put health
// figures under damage.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {1210, 253, 148},
    {1331, 278, 163},
    {1463, 305, 179},
    {1606, 335, 197},
};

}  // namespace

Ambrosk::Ambrosk() {
  name = "Ambrosk";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "A sweeping fighter whose wide swings catch everything close by.";
  codename = "Ambrosk";
  characs.Set(Characs::HitSpeed, "1.7 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  // Level 1 values, which the table leaves out; its first row continues from them, with HP going
  // from 1100 to 1210.
  stats.Set(Stats::HP, 1100);
  stats.Set(Stats::AreaDamage, 230);
  stats.Set(Stats::DPS, 135);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
