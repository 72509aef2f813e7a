#include "model/cards/orvenne.h"

namespace chestsim {

Orvenne::Orvenne() {
  name = "Orvenne";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 4;
  desc = "";
  codename = "Orvenne";
}

std::int32_t Orvenne::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
