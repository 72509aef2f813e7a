// Hulbrin: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Hulbrin final : public Card {
 public:
  Hulbrin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
