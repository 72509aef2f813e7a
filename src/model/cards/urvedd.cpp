#include "model/cards/urvedd.h"

namespace chestsim {

Urvedd::Urvedd() {
  name = "Urvedd";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 3;
  desc = "";
  codename = "Urvedd";
}

std::int32_t Urvedd::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
