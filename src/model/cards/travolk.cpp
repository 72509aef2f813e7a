#include "model/cards/travolk.h"

namespace chestsim {

Travolk::Travolk() {
  name = "Travolk";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Travolk";
}

std::int32_t Travolk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
