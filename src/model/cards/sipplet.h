// Sipplet: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Sipplet final : public Card {
 public:
  Sipplet();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
