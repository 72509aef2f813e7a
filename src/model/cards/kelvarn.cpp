#include "model/cards/kelvarn.h"

namespace chestsim {

Kelvarn::Kelvarn() {
  name = "Kelvarn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Kelvarn";
}

std::int32_t Kelvarn::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
