// Quenmor: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Quenmor final : public Card {
 public:
  Quenmor();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
