// Jorvane: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Jorvane final : public Card {
 public:
  Jorvane();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
