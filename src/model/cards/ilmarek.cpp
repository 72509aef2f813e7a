#include "model/cards/ilmarek.h"

namespace chestsim {

Ilmarek::Ilmarek() {
  name = "Ilmarek";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 6;
  desc = "";
  codename = "Ilmarek";
}

std::int32_t Ilmarek::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
