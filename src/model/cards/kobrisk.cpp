#include "model/cards/kobrisk.h"

namespace chestsim {

Kobrisk::Kobrisk() {
  name = "Kobrisk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 6;
  desc = "";
  codename = "Kobrisk";
}

std::int32_t Kobrisk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
