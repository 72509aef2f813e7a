#include "model/cards/belvarn.h"

namespace chestsim {

Belvarn::Belvarn() {
  name = "Belvarn";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Belvarn";
}

std::int32_t Belvarn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
