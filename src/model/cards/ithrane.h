// Ithrane: an Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ithrane final : public Card {
 public:
  Ithrane();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
