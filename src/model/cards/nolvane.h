// Nolvane: an Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Nolvane final : public Card {
 public:
  Nolvane();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
