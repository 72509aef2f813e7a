// Prazzle: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Prazzle final : public Card {
 public:
  Prazzle();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
