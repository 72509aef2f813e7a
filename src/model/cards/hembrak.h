// Hembrak: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Hembrak final : public Card {
 public:
  Hembrak();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
