#include "model/cards/mordrun.h"

namespace chestsim {

Mordrun::Mordrun() {
  name = "Mordrun";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Mordrun";
}

std::int32_t Mordrun::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
