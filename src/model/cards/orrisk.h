// Orrisk: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Orrisk final : public Card {
 public:
  Orrisk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
