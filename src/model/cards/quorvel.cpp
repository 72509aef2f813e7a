#include "model/cards/quorvel.h"

namespace chestsim {

Quorvel::Quorvel() {
  name = "Quorvel";
  rarity = Rarity::Epic;
  type = CardType::Building;
  cost = 6;
  desc = "";
  codename = "Quorvel";
}

std::int32_t Quorvel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
