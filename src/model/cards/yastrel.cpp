#include "model/cards/yastrel.h"

namespace chestsim {

Yastrel::Yastrel() {
  name = "Yastrel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 1;
  desc = "";
  codename = "Yastrel";
}

std::int32_t Yastrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
