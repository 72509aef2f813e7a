#include "model/cards/alvorrin.h"

namespace chestsim {

Alvorrin::Alvorrin() {
  name = "Alvorrin";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 1;
  desc = "";
  codename = "Alvorrin";
}

std::int32_t Alvorrin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
