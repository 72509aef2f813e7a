#include "model/cards/sipplet.h"

namespace chestsim {

Sipplet::Sipplet() {
  name = "Sipplet";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 8;
  desc = "";
  codename = "Sipplet";
}

std::int32_t Sipplet::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
