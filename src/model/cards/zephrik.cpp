#include "model/cards/zephrik.h"

namespace chestsim {

Zephrik::Zephrik() {
  name = "Zephrik";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 5;
  desc = "";
  codename = "Zephrik";
}

std::int32_t Zephrik::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
