#include "model/cards/ursvale.h"

namespace chestsim {

Ursvale::Ursvale() {
  name = "Ursvale";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 4;
  desc = "";
  codename = "Ursvale";
}

std::int32_t Ursvale::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
