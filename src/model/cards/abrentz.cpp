#include "model/cards/abrentz.h"

namespace chestsim {

Abrentz::Abrentz() {
  name = "Abrentz";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 6;
  desc = "";
  codename = "Abrentz";
}

std::int32_t Abrentz::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
