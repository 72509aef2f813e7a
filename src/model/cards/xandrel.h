// Xandrel: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Xandrel final : public Card {
 public:
  Xandrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
