#include "model/cards/jorvane.h"

namespace chestsim {

Jorvane::Jorvane() {
  name = "Jorvane";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Jorvane";
}

std::int32_t Jorvane::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
