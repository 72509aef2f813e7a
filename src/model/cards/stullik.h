// Stullik: a Common building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Stullik final : public Card {
 public:
  Stullik();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
