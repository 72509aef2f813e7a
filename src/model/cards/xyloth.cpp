#include "model/cards/xyloth.h"

namespace chestsim {

Xyloth::Xyloth() {
  name = "Xyloth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "";
  codename = "Xyloth";
}

std::int32_t Xyloth::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
