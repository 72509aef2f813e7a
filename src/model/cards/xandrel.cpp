#include "model/cards/xandrel.h"

namespace chestsim {

Xandrel::Xandrel() {
  name = "Xandrel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 6;
  desc = "";
  codename = "Xandrel";
}

std::int32_t Xandrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
