#include "model/cards/gwillow.h"

namespace chestsim {

Gwillow::Gwillow() {
  name = "Gwillow";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Gwillow";
}

std::int32_t Gwillow::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
