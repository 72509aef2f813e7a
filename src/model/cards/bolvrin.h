// Bolvrin: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Bolvrin final : public Card {
 public:
  Bolvrin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
