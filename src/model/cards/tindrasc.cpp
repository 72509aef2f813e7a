#include "model/cards/tindrasc.h"

namespace chestsim {

Tindrasc::Tindrasc() {
  name = "Tindrasc";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 2;
  desc = "";
  codename = "Tindrasc";
}

std::int32_t Tindrasc::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
