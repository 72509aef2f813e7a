#include "model/cards/plimsk.h"

namespace chestsim {

Plimsk::Plimsk() {
  name = "Plimsk";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 6;
  desc = "";
  codename = "Plimsk";
}

std::int32_t Plimsk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
