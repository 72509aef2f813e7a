#include "model/cards/zorbane.h"

namespace chestsim {

Zorbane::Zorbane() {
  name = "Zorbane";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Zorbane";
}

std::int32_t Zorbane::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
