// Travolk: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Travolk final : public Card {
 public:
  Travolk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
