#include "model/cards/ulbrisk.h"

namespace chestsim {

Ulbrisk::Ulbrisk() {
  name = "Ulbrisk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Ulbrisk";
}

std::int32_t Ulbrisk::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
