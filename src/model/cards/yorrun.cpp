#include "model/cards/yorrun.h"

namespace chestsim {

Yorrun::Yorrun() {
  name = "Yorrun";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Yorrun";
}

std::int32_t Yorrun::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
