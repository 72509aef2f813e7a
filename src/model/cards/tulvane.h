// Tulvane: an Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Tulvane final : public Card {
 public:
  Tulvane();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
