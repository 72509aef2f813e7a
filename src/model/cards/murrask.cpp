#include "model/cards/murrask.h"

namespace chestsim {

Murrask::Murrask() {
  name = "Murrask";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Murrask";
}

std::int32_t Murrask::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
