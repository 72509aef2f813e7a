// Cindrel: a Legendary spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Cindrel final : public Card {
 public:
  Cindrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
