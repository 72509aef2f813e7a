#include "model/cards/hoskeld.h"

namespace chestsim {

Hoskeld::Hoskeld() {
  name = "Hoskeld";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 6;
  desc = "";
  codename = "Hoskeld";
}

std::int32_t Hoskeld::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
