// Pyrvel: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Pyrvel final : public Card {
 public:
  Pyrvel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
