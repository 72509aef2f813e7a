// Zorbane: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Zorbane final : public Card {
 public:
  Zorbane();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
