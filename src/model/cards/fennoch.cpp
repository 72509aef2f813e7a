#include "model/cards/fennoch.h"

namespace chestsim {

Fennoch::Fennoch() {
  name = "Fennoch";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 6;
  desc = "";
  codename = "Fennoch";
}

std::int32_t Fennoch::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
