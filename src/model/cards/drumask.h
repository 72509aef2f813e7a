// Drumask: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Drumask final : public Card {
 public:
  Drumask();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
