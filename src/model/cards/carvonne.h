// Carvonne: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Carvonne final : public Card {
 public:
  Carvonne();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
