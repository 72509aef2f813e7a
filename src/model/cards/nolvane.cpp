#include "model/cards/nolvane.h"

namespace chestsim {

Nolvane::Nolvane() {
  name = "Nolvane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Nolvane";
}

std::int32_t Nolvane::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
