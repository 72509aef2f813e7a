// Nethrin: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Nethrin final : public Card {
 public:
  Nethrin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
