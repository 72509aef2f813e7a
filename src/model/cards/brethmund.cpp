#include "model/cards/brethmund.h"

namespace chestsim {

Brethmund::Brethmund() {
  name = "Brethmund";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 2;
  desc = "";
  codename = "Brethmund";
}

std::int32_t Brethmund::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
