#include "model/cards/nivelth.h"

namespace chestsim {

Nivelth::Nivelth() {
  name = "Nivelth";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "";
  codename = "Nivelth";
}

std::int32_t Nivelth::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
