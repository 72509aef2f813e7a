#include "model/cards/savrenth.h"

namespace chestsim {

Savrenth::Savrenth() {
  name = "Savrenth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Savrenth";
}

std::int32_t Savrenth::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
