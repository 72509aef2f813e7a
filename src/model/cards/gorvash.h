// Gorvash: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Gorvash final : public Card {
 public:
  Gorvash();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
