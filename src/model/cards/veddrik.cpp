#include "model/cards/veddrik.h"

namespace chestsim {

Veddrik::Veddrik() {
  name = "Veddrik";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 3;
  desc = "";
  codename = "Veddrik";
}

std::int32_t Veddrik::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
