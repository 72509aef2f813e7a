#include "model/cards/drovell.h"

namespace chestsim {

Drovell::Drovell() {
  name = "Drovell";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Drovell";
}

std::int32_t Drovell::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
