#include "model/cards/qualtheb.h"

namespace chestsim {

Qualtheb::Qualtheb() {
  name = "Qualtheb";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Qualtheb";
}

std::int32_t Qualtheb::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
