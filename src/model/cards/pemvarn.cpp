#include "model/cards/pemvarn.h"

namespace chestsim {

Pemvarn::Pemvarn() {
  name = "Pemvarn";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Pemvarn";
}

std::int32_t Pemvarn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
