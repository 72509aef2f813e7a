#include "model/cards/embrith.h"

#include <cstdint>

namespace chestsim {

Embrith::Embrith() {
  name = "Embrith";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "Leaves everything in a small circle frail for a moment, down to a single point of health and shield.";
  codename = "Embrith";
  characs.Set(Characs::EmbrithHitpoints, "1");
  characs.Set(Characs::EmbrithShieldHitpoints, "1");
  characs.Set(Characs::Radius, "3");
  stats.Set(Stats::EmbrithCommonLevel, 6);
  stats.Set(Stats::EmbrithRareLevel, 4);
  stats.Set(Stats::EmbrithEpicLevel, 1);
  stats.Set(Stats::EmbrithLegendaryLevel, 1);
}

std::int32_t Embrith::Upgrade() {
  const std::int32_t level = upgrade;
  RaiseLevelStat(Stats::EmbrithCommonLevel);
  RaiseLevelStat(Stats::EmbrithRareLevel);
  RaiseLevelStat(Stats::EmbrithEpicLevel);
  // The Legendary counter only starts to climb from level 4 on.
  if (level >= 4) RaiseLevelStat(Stats::EmbrithLegendaryLevel);
  return Card::Upgrade();
}

}  // namespace chestsim
