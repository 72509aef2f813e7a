#include "model/cards/vantrel.h"

namespace chestsim {

Vantrel::Vantrel() {
  name = "Vantrel";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Vantrel";
}

std::int32_t Vantrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
