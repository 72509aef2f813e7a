#include "model/cards/wendrath.h"

namespace chestsim {

Wendrath::Wendrath() {
  name = "Wendrath";
  rarity = Rarity::Epic;
  type = CardType::Building;
  cost = 4;
  desc = "";
  codename = "Wendrath";
}

std::int32_t Wendrath::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
