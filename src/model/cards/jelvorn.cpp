#include "model/cards/jelvorn.h"

namespace chestsim {

Jelvorn::Jelvorn() {
  name = "Jelvorn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Jelvorn";
}

std::int32_t Jelvorn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
