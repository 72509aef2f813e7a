#include "model/cards/jubrel.h"

namespace chestsim {

Jubrel::Jubrel() {
  name = "Jubrel";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 2;
  desc = "";
  codename = "Jubrel";
}

std::int32_t Jubrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
