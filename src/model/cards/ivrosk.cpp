#include "model/cards/ivrosk.h"

namespace chestsim {

Ivrosk::Ivrosk() {
  name = "Ivrosk";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Ivrosk";
}

std::int32_t Ivrosk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
