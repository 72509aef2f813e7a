#include "model/cards/cindrel.h"

namespace chestsim {

Cindrel::Cindrel() {
  name = "Cindrel";
  rarity = Rarity::Legendary;
  type = CardType::Spell;
  cost = 2;
  desc = "";
  codename = "Cindrel";
}

std::int32_t Cindrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
