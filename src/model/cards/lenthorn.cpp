#include "model/cards/lenthorn.h"

namespace chestsim {

Lenthorn::Lenthorn() {
  name = "Lenthorn";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Lenthorn";
}

std::int32_t Lenthorn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
