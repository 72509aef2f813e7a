#include "model/cards/carvonne.h"

namespace chestsim {

Carvonne::Carvonne() {
  name = "Carvonne";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Carvonne";
}

std::int32_t Carvonne::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
