// Yastrel: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Yastrel final : public Card {
 public:
  Yastrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
