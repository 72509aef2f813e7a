// Felnox: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Felnox final : public Card {
 public:
  Felnox();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
