#include "model/cards/rindvar.h"

namespace chestsim {

Rindvar::Rindvar() {
  name = "Rindvar";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 1;
  desc = "";
  codename = "Rindvar";
}

std::int32_t Rindvar::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
