#include "model/cards/quillox.h"

namespace chestsim {

Quillox::Quillox() {
  name = "Quillox";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Quillox";
}

std::int32_t Quillox::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
