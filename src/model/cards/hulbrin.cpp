#include "model/cards/hulbrin.h"

namespace chestsim {

Hulbrin::Hulbrin() {
  name = "Hulbrin";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Hulbrin";
}

std::int32_t Hulbrin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
