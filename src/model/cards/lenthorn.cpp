#include "model/cards/lenthorn.h"

#include <cstdint>

namespace chestsim {

Lenthorn::Lenthorn() {
  name = "Lenthorn";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "Drops three xyloth onto the field wherever they are needed.";
  codename = "Lenthorn";
  characs.Set(Characs::Radius, "1.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  stats.Set(Stats::XylothLevel, 6);
}

std::int32_t Lenthorn::Upgrade() {
  RaiseLevelStat(Stats::XylothLevel);
  return Card::Upgrade();
}

}  // namespace chestsim
