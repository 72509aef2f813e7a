#include "model/cards/oskarn.h"

namespace chestsim {

Oskarn::Oskarn() {
  name = "Oskarn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 9;
  desc = "";
  codename = "Oskarn";
}

std::int32_t Oskarn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
