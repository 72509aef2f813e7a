#include "model/cards/jaskorn.h"

namespace chestsim {

Jaskorn::Jaskorn() {
  name = "Jaskorn";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "";
  codename = "Jaskorn";
}

std::int32_t Jaskorn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
