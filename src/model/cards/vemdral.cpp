#include "model/cards/vemdral.h"

namespace chestsim {

Vemdral::Vemdral() {
  name = "Vemdral";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 6;
  desc = "";
  codename = "Vemdral";
}

std::int32_t Vemdral::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
