// Olcarth: a Legendary troop card kind.
// Each step also raises the level of its rush effect.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Olcarth final : public Card {
 public:
  Olcarth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
