#include "model/cards/frundel.h"

namespace chestsim {

Frundel::Frundel() {
  name = "Frundel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Frundel";
}

std::int32_t Frundel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
