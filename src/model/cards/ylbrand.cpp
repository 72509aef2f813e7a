#include "model/cards/ylbrand.h"

namespace chestsim {

Ylbrand::Ylbrand() {
  name = "Ylbrand";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 7;
  desc = "";
  codename = "Ylbrand";
}

std::int32_t Ylbrand::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
