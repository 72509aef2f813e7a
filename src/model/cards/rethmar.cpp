#include "model/cards/rethmar.h"

namespace chestsim {

Rethmar::Rethmar() {
  name = "Rethmar";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Rethmar";
}

std::int32_t Rethmar::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
