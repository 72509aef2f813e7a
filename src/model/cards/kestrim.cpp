#include "model/cards/kestrim.h"

namespace chestsim {

Kestrim::Kestrim() {
  name = "Kestrim";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Kestrim";
}

std::int32_t Kestrim::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
