#include "model/cards/dathmire.h"

namespace chestsim {

Dathmire::Dathmire() {
  name = "Dathmire";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Dathmire";
}

std::int32_t Dathmire::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
