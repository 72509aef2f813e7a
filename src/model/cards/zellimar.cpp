#include "model/cards/zellimar.h"

namespace chestsim {

Zellimar::Zellimar() {
  name = "Zellimar";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Zellimar";
}

std::int32_t Zellimar::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
