#include "model/cards/lantrev.h"

namespace chestsim {

Lantrev::Lantrev() {
  name = "Lantrev";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Lantrev";
}

std::int32_t Lantrev::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
