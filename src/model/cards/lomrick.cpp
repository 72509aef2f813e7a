#include "model/cards/lomrick.h"

namespace chestsim {

Lomrick::Lomrick() {
  name = "Lomrick";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Lomrick";
}

std::int32_t Lomrick::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
