/*
 * Fills in identity and cost only; upgrading goes straight to the base class.
 */
#include "model/cards/lurvash.h"

namespace chestsim {

Lurvash::Lurvash() {
  name = "Lurvash";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 1;
  desc = "";
  codename = "Lurvash";
}

std::int32_t Lurvash::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
