#include "model/cards/pyrvel.h"

namespace chestsim {

Pyrvel::Pyrvel() {
  name = "Pyrvel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Pyrvel";
}

std::int32_t Pyrvel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
