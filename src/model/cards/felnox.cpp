#include "model/cards/felnox.h"

namespace chestsim {

Felnox::Felnox() {
  name = "Felnox";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Felnox";
}

std::int32_t Felnox::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
