#include "model/cards/olcarth.h"

namespace chestsim {

Olcarth::Olcarth() {
  name = "Olcarth";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Olcarth";
}

std::int32_t Olcarth::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
