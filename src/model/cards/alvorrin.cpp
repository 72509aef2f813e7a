#include "model/cards/alvorrin.h"

#include <cstdint>
#include <string>

namespace chestsim {

Alvorrin::Alvorrin() {
  name = "Alvorrin";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 1;
  desc = "A curious spell that lends its strength in levels, a little more for every rarity it reaches.";
  codename = "Alvorrin";
  stats.Set(Stats::AlvorrinCommonLevel, 7);
  stats.Set(Stats::AlvorrinRareLevel, 5);
  stats.Set(Stats::AlvorrinEpicLevel, 2);
  stats.Set(Stats::AlvorrinLegendaryLevel, 1);
}

std::int32_t Alvorrin::Upgrade() {
  const std::int32_t level = upgrade;
  RaiseLevelStat(Stats::AlvorrinCommonLevel);
  RaiseLevelStat(Stats::AlvorrinRareLevel);
  RaiseLevelStat(Stats::AlvorrinEpicLevel);
  // The Legendary counter only starts to climb from level 3 on.
  if (level >= 3) RaiseLevelStat(Stats::AlvorrinLegendaryLevel);
  return Card::Upgrade();
}

std::string Alvorrin::Cost() const { return "* + " + Card::Cost(); }

}  // namespace chestsim
