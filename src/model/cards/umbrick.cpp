#include "model/cards/umbrick.h"

namespace chestsim {

Umbrick::Umbrick() {
  name = "Umbrick";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Umbrick";
}

std::int32_t Umbrick::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
