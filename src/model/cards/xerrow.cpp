#include "model/cards/xerrow.h"

namespace chestsim {

Xerrow::Xerrow() {
  name = "Xerrow";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 5;
  desc = "";
  codename = "Xerrow";
}

std::int32_t Xerrow::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
