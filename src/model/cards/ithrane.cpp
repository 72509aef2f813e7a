#include "model/cards/ithrane.h"

namespace chestsim {

Ithrane::Ithrane() {
  name = "Ithrane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 4;
  desc = "";
  codename = "Ithrane";
}

std::int32_t Ithrane::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
