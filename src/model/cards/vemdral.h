// Vemdral: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Vemdral final : public Card {
 public:
  Vemdral();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
