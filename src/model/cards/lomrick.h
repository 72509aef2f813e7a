// Lomrick: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Lomrick final : public Card {
 public:
  Lomrick();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
