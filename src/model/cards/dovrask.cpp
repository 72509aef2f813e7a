#include "model/cards/dovrask.h"

namespace chestsim {

Dovrask::Dovrask() {
  name = "Dovrask";
  rarity = Rarity::Legendary;
  type = CardType::Spell;
  cost = 5;
  desc = "";
  codename = "Dovrask";
}

std::int32_t Dovrask::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
