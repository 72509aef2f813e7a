#include "model/cards/nuvrath.h"

namespace chestsim {

Nuvrath::Nuvrath() {
  name = "Nuvrath";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 7;
  desc = "";
  codename = "Nuvrath";
}

std::int32_t Nuvrath::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
