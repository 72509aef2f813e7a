#include "model/cards/sarpenth.h"

namespace chestsim {

Sarpenth::Sarpenth() {
  name = "Sarpenth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "";
  codename = "Sarpenth";
}

std::int32_t Sarpenth::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
