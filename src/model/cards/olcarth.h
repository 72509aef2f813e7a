// Olcarth: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Olcarth final : public Card {
 public:
  Olcarth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
