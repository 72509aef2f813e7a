// Ivrosk: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ivrosk final : public Card {
 public:
  Ivrosk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
