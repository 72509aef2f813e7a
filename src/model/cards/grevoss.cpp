#include "model/cards/grevoss.h"

namespace chestsim {

Grevoss::Grevoss() {
  name = "Grevoss";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Grevoss";
}

std::int32_t Grevoss::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
