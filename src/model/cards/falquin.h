// Falquin: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Falquin final : public Card {
 public:
  Falquin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
