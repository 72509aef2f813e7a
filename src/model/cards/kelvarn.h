// Kelvarn: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Kelvarn final : public Card {
 public:
  Kelvarn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
