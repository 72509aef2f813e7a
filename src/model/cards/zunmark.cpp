#include "model/cards/zunmark.h"

namespace chestsim {

Zunmark::Zunmark() {
  name = "Zunmark";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "";
  codename = "Zunmark";
}

std::int32_t Zunmark::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
