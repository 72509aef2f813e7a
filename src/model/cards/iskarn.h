// Iskarn: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Iskarn final : public Card {
 public:
  Iskarn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
