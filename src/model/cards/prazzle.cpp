#include "model/cards/prazzle.h"

namespace chestsim {

Prazzle::Prazzle() {
  name = "Prazzle";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Prazzle";
}

std::int32_t Prazzle::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
