#include "model/cards/hembrak.h"

namespace chestsim {

Hembrak::Hembrak() {
  name = "Hembrak";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Hembrak";
}

std::int32_t Hembrak::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
