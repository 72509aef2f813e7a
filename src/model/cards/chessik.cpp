#include "model/cards/chessik.h"

namespace chestsim {

Chessik::Chessik() {
  name = "Chessik";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "";
  codename = "Chessik";
}

std::int32_t Chessik::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
