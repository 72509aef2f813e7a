// Frundel: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Frundel final : public Card {
 public:
  Frundel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
