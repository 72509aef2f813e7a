#include "model/cards/rusvald.h"

namespace chestsim {

Rusvald::Rusvald() {
  name = "Rusvald";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Rusvald";
}

std::int32_t Rusvald::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
