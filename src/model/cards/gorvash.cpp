#include "model/cards/gorvash.h"

namespace chestsim {

Gorvash::Gorvash() {
  name = "Gorvash";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 7;
  desc = "";
  codename = "Gorvash";
}

std::int32_t Gorvash::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
