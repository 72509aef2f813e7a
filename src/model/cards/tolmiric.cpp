#include "model/cards/tolmiric.h"

namespace chestsim {

Tolmiric::Tolmiric() {
  name = "Tolmiric";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Tolmiric";
}

std::int32_t Tolmiric::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
