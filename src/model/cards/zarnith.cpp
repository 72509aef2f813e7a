#include "model/cards/zarnith.h"

namespace chestsim {

Zarnith::Zarnith() {
  name = "Zarnith";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 7;
  desc = "";
  codename = "Zarnith";
}

std::int32_t Zarnith::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
