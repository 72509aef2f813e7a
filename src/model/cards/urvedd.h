// Urvedd: a Common spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Urvedd final : public Card {
 public:
  Urvedd();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
