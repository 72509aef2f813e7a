#include "model/cards/amvelk.h"

namespace chestsim {

Amvelk::Amvelk() {
  name = "Amvelk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 8;
  desc = "";
  codename = "Amvelk";
}

std::int32_t Amvelk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
