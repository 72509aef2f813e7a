#include "model/cards/tulvane.h"

namespace chestsim {

Tulvane::Tulvane() {
  name = "Tulvane";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 2;
  desc = "";
  codename = "Tulvane";
}

std::int32_t Tulvane::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
