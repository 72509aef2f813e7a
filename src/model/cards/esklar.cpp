/*
 * Defines a Common troop of cost 5 that sets no stats and leaves each step to Card::Upgrade.
 */
#include "model/cards/esklar.h"

namespace chestsim {

Esklar::Esklar() {
  name = "Esklar";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Esklar";
}

std::int32_t Esklar::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
