// Morquel: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Morquel final : public Card {
 public:
  Morquel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
