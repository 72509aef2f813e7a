#include "model/cards/bolvrin.h"

namespace chestsim {

Bolvrin::Bolvrin() {
  name = "Bolvrin";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Bolvrin";
}

std::int32_t Bolvrin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
