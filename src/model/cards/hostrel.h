// Hostrel: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Hostrel final : public Card {
 public:
  Hostrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
