#include "model/cards/trevask.h"

namespace chestsim {

Trevask::Trevask() {
  name = "Trevask";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 4;
  desc = "";
  codename = "Trevask";
}

std::int32_t Trevask::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
