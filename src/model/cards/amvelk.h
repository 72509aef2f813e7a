// Amvelk: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Amvelk final : public Card {
 public:
  Amvelk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
