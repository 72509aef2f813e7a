#include "model/cards/hostrel.h"

namespace chestsim {

Hostrel::Hostrel() {
  name = "Hostrel";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Hostrel";
}

std::int32_t Hostrel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
