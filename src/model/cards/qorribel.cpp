#include "model/cards/qorribel.h"

namespace chestsim {

Qorribel::Qorribel() {
  name = "Qorribel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Qorribel";
}

std::int32_t Qorribel::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
