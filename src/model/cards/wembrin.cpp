#include "model/cards/wembrin.h"

namespace chestsim {

Wembrin::Wembrin() {
  name = "Wembrin";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Wembrin";
}

std::int32_t Wembrin::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
