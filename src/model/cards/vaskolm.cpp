#include "model/cards/vaskolm.h"

namespace chestsim {

Vaskolm::Vaskolm() {
  name = "Vaskolm";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Vaskolm";
}

std::int32_t Vaskolm::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
