#include "model/cards/runnagh.h"

namespace chestsim {

Runnagh::Runnagh() {
  name = "Runnagh";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Runnagh";
}

std::int32_t Runnagh::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
