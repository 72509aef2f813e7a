#include "model/cards/wolmir.h"

namespace chestsim {

Wolmir::Wolmir() {
  name = "Wolmir";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 3;
  desc = "";
  codename = "Wolmir";
}

std::int32_t Wolmir::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
