#include "model/cards/quenmor.h"

namespace chestsim {

Quenmor::Quenmor() {
  name = "Quenmor";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 3;
  desc = "";
  codename = "Quenmor";
}

std::int32_t Quenmor::Upgrade() { return Card::Upgrade(); }

}  // namespace chestsim
