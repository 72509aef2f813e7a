#include "model/cards/wextor.h"

namespace chestsim {

Wextor::Wextor() {
  name = "Wextor";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Wextor";
}

std::int32_t Wextor::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
