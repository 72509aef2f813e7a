#include "model/cards/orlisk.h"

namespace chestsim {

Orlisk::Orlisk() {
  name = "Orlisk";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 2;
  desc = "";
  codename = "Orlisk";
}

std::int32_t Orlisk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
