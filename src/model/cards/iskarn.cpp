#include "model/cards/iskarn.h"

namespace chestsim {

Iskarn::Iskarn() {
  name = "Iskarn";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Iskarn";
}

std::int32_t Iskarn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
