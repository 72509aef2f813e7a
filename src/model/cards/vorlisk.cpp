/*
 * Sets the card's basic fields and leaves the whole upgrade step to Card::Upgrade.
 */
#include "model/cards/vorlisk.h"

namespace chestsim {

Vorlisk::Vorlisk() {
  name = "Vorlisk";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Vorlisk";
}

std::int32_t Vorlisk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
