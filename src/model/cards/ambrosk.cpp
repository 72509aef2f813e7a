#include "model/cards/ambrosk.h"

namespace chestsim {

Ambrosk::Ambrosk() {
  name = "Ambrosk";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Ambrosk";
}

std::int32_t Ambrosk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
