#include "model/cards/falquin.h"

namespace chestsim {

Falquin::Falquin() {
  name = "Falquin";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Falquin";
}

std::int32_t Falquin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
