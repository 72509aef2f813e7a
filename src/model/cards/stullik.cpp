#include "model/cards/stullik.h"

namespace chestsim {

Stullik::Stullik() {
  name = "Stullik";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 4;
  desc = "";
  codename = "Stullik";
}

std::int32_t Stullik::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
