#include "model/cards/embrith.h"

namespace chestsim {

Embrith::Embrith() {
  name = "Embrith";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Embrith";
}

std::int32_t Embrith::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
