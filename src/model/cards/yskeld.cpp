#include "model/cards/yskeld.h"

namespace chestsim {

Yskeld::Yskeld() {
  name = "Yskeld";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 1;
  desc = "";
  codename = "Yskeld";
}

std::int32_t Yskeld::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
