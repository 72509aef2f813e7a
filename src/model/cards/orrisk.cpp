#include "model/cards/orrisk.h"

namespace chestsim {

Orrisk::Orrisk() {
  name = "Orrisk";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 7;
  desc = "";
  codename = "Orrisk";
}

std::int32_t Orrisk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
