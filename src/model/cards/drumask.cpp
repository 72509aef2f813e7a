#include "model/cards/drumask.h"

namespace chestsim {

Drumask::Drumask() {
  name = "Drumask";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Drumask";
}

std::int32_t Drumask::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
