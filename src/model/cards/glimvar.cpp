#include "model/cards/glimvar.h"

namespace chestsim {

Glimvar::Glimvar() {
  name = "Glimvar";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 4;
  desc = "";
  codename = "Glimvar";
}

std::int32_t Glimvar::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
