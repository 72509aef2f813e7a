// Umbrick: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Umbrick final : public Card {
 public:
  Umbrick();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
