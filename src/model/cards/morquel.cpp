#include "model/cards/morquel.h"

namespace chestsim {

Morquel::Morquel() {
  name = "Morquel";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Morquel";
}

std::int32_t Morquel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
