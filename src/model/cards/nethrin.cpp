#include "model/cards/nethrin.h"

namespace chestsim {

Nethrin::Nethrin() {
  name = "Nethrin";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Nethrin";
}

std::int32_t Nethrin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
