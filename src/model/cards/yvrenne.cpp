#include "model/cards/yvrenne.h"

namespace chestsim {

Yvrenne::Yvrenne() {
  name = "Yvrenne";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Yvrenne";
}

std::int32_t Yvrenne::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
